#include "pulse_sink.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

constexpr const char* SinkName = "aurivel_speaker";
constexpr int Rate = 44100;
// The null sink's silence is exact zeros; every sound the tests play stays well above this.
constexpr int SoundLevel = 100;

using Strings = std::vector<std::string>;

// This process's environment with some variables set to other values.
Strings EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    Strings result;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        bool changed = std::any_of(changes.begin(), changes.end(), [&](const auto& change) {
            return text.rfind(change.first + "=", 0) == 0;
        });
        if (!changed) result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        result.push_back(name + "=" + value);
    return result;
}

std::vector<char*> Pointers(Strings& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Starts a program found on the PATH with its error output (and, without `output`, its standard
// output too) in `logFile`. Returns its process id, or -1 with `problem` set.
pid_t Spawn(Strings arguments, Strings environment, const std::string& logFile, int output,
            std::string& problem) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, output >= 0 ? output : STDERR_FILENO, STDOUT_FILENO);
    pid_t pid = -1;
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        problem = "cannot start " + arguments[0] + " (" + std::strerror(error) +
                  "); scripts/install-deps installs it";
        return -1;
    }
    return pid;
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

bool Connects(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

} // namespace

PulseSink::PulseSink() {
    if (startServer() && waitForServer()) startEar();
}

PulseSink::~PulseSink() {
    Stop(ear_); // the listener then reads the end of its pipe
    if (listener_.joinable()) listener_.join();
    Stop(server_);
}

bool PulseSink::startServer() {
    const std::string socket = (folder_ / "native").string();
    // The ear would hear audio that a rewind then takes back; a sound card has no such second
    // thoughts once a sample is out.
    Strings arguments = {"pulseaudio",
                         "--daemonize=no",
                         "--exit-idle-time=-1",
                         "-n",
                         "--use-pid-file=no",
                         "--log-target=stderr",
                         std::string("--load=module-null-sink sink_name=") + SinkName +
                             " rate=" + std::to_string(Rate) + " norewinds=1",
                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket};
    // A folder of its own for its runtime files and cookie, so that it neither meets a server
    // that already runs for this user nor writes into the user's home.
    const std::string folder = folder_.path().string();
    server_ = Spawn(arguments, EnvironmentWith({{"HOME", folder}, {"XDG_RUNTIME_DIR", folder}}),
                    (folder_ / "server.log").string(), -1, problem_);
    if (server_ < 0) return false;
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    ::unsetenv("PULSE_SINK");
    // The clients (Qt's and the ear) keep their runtime files and cookie there too, not in the
    // temporary folder and the user's home, where nothing removes them.
    ::setenv("PULSE_RUNTIME_PATH", folder.c_str(), 1);
    ::setenv("PULSE_COOKIE", (folder_ / "client-cookie").c_str(), 1);
    return true;
}

bool PulseSink::waitForServer() {
    const std::string socket = (folder_ / "native").string();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        if (::waitpid(server_, nullptr, WNOHANG) == server_) {
            server_ = -1;
            problem_ = "pulseaudio stopped at once:\n" + log("server.log");
            return false;
        }
        if (Connects(socket)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    problem_ = "pulseaudio did not open its socket in 10 s:\n" + log("server.log");
    return false;
}

bool PulseSink::startEar() {
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        problem_ = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    Strings arguments = {"parec",
                         std::string("--device=") + SinkName + ".monitor",
                         "--latency-msec=10",
                         "--format=s16le",
                         "--rate=" + std::to_string(Rate),
                         "--channels=1",
                         "--raw"};
    ear_ = Spawn(arguments, EnvironmentWith({}), (folder_ / "ear.log").string(), pipe[1], problem_);
    ::close(pipe[1]);
    if (ear_ < 0) {
        ::close(pipe[0]);
        return false;
    }
    listener_ = std::thread([this, fd = pipe[0]] { listen(fd); });

    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        {
            std::lock_guard lock(mutex_);
            if (!heard_.empty()) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    problem_ = "parec heard nothing of the null sink in 10 s:\n" + log("ear.log");
    return false;
}

void PulseSink::listen(int fd) {
    constexpr std::size_t PieceBytes = Rate / 100 * sizeof(std::int16_t);
    std::array<std::int16_t, PieceBytes / sizeof(std::int16_t)> samples{};
    auto* bytes = reinterpret_cast<char*>(samples.data());
    std::size_t filled = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bytes + filled, PieceBytes - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<std::size_t>(n);
        if (filled < PieceBytes) continue;
        filled = 0;
        const bool sound = std::any_of(samples.begin(), samples.end(),
                                       [](std::int16_t s) { return std::abs(s) > SoundLevel; });
        std::lock_guard lock(mutex_);
        heard_.push_back({Clock::now(), sound});
    }
    ::close(fd);
}

std::vector<PulseSink::Heard> PulseSink::played() const {
    std::lock_guard lock(mutex_);
    std::vector<Heard> pieces = heard_;
    // A piece was played no later than any later piece came in, less the audio between them.
    // This undoes the ear's own delays (a piece that waited in a pipe, or for the ear to be
    // scheduled) as soon as some later piece comes in on time.
    for (std::size_t i = pieces.size(); i-- > 1;)
        pieces[i - 1].at = std::min(pieces[i - 1].at, pieces[i].at - Piece);
    return pieces;
}

PulseSink::Clock::duration PulseSink::soundBetween(Clock::time_point from,
                                                   Clock::time_point to) const {
    const std::vector<Heard> pieces = played();
    const auto count = std::count_if(pieces.begin(), pieces.end(), [&](const Heard& h) {
        return h.sound && h.at >= from && h.at <= to;
    });
    return count * Piece;
}

std::optional<PulseSink::Clock::time_point> PulseSink::lastSoundBefore(Clock::time_point to) const {
    const std::vector<Heard> pieces = played();
    for (auto h = pieces.rbegin(); h != pieces.rend(); ++h)
        if (h->sound && h->at <= to) return h->at;
    return std::nullopt;
}

bool PulseSink::waitUntilHeard(Clock::time_point until) const {
    // An ear that fell behind reads what it missed in a burst, old pieces all at once; pieces
    // that come in at the output's own pace are live ones. Everything played up to `until` is
    // heard once the last few pieces came in after it, at that pace.
    constexpr std::size_t Live = 5;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (heard_.size() >= Live) {
                const Clock::time_point first = heard_[heard_.size() - Live].at;
                const bool atPace = heard_.back().at - first >= (Live - 1) * Piece / 2;
                if (first >= until && atPace) return true;
            }
        }
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(Piece);
    }
}

std::string PulseSink::log(const std::string& name) const {
    const std::string text = folder_.read(name);
    return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}
