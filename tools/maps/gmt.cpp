/*
 * Runs the gmt program as a child process and turns its failures into exceptions. GmtJob forks at
 * construction, with the child's argument list, output file and a messages file of its own all
 * prepared beforehand. Wait then reaps the child and, on a non-zero exit, reads that messages file
 * to build the error. A job never waited for is terminated and reaped by its destructor.
 * ScratchFolder makes a fresh temporary folder for such jobs and removes it on destruction.
 */
#include "gmt.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace maps {

namespace fs = std::filesystem;

namespace {

// What the child writes when it cannot start gmt at all; the exit status alone cannot tell
// that from a GMT module failing.
constexpr const char* NotStarted = "aurivel: cannot run gmt: ";

// A file that cannot be opened yields an empty string, and Wait then reports the failure without
// messages.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the child between fork and exec only async-signal-safe calls are allowed: no
// allocation, no stdio.
[[noreturn]] void ExecInChild(const char* folder, const char* output, const char* messages,
                              char* const* argv) {
    // The descriptors carry O_CLOEXEC, but their dup2 copies on 0, 1 and 2 do not, so gmt keeps
    // only those three. Exit code 126, with nothing written, means a redirection or the change of
    // folder failed.
    int errors = ::open(messages, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int out =
        ::open(*output ? output : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (errors < 0 || out < 0 || in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(errors, 2) < 0 || ::chdir(folder) != 0)
        ::_exit(126);
    ::execvp("gmt", argv);
    // Reached only when execvp failed. The text starts with NotStarted so that Wait can tell this
    // apart from a failing module.
    const char* reason = std::strerror(errno);
    ssize_t ignored = ::write(2, NotStarted, std::strlen(NotStarted));
    ignored = ::write(2, reason, std::strlen(reason));
    (void)ignored;
    ::_exit(127);
}

} // namespace

GmtJob::GmtJob(const std::vector<std::string>& arguments, const fs::path& folder,
               const fs::path& output) {
    // Each job gets its own messages file, so jobs running at once in one folder do not overwrite
    // each other's messages.
    static std::atomic<int> jobs = 0;
    module_ = arguments.empty() ? "gmt" : "gmt " + arguments.front();
    messages_ = folder / ("gmt-messages-" + std::to_string(++jobs) + ".txt");

    // Everything the child uses is built before fork, because the child may not allocate.
    std::vector<std::string> words{"gmt"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::string folderText = folder.string(), outputText = output.string(),
                messagesText = messages_.string();

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start gmt: " + std::string(strerror(errno)));
    if (pid_ == 0)
        ExecInChild(folderText.c_str(), outputText.c_str(), messagesText.c_str(), argv.data());
}

GmtJob::~GmtJob() {
    if (pid_ > 0) {
        // Only when Wait was never reached: an exception elsewhere ends the run early.
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

void GmtJob::Wait() {
    int status = 0;
    pid_t ended;
    do {
        ended = ::waitpid(pid_, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // Cleared before any throw, so the destructor never signals a process that has already been
    // reaped.
    pid_ = -1;
    if (ended < 0) throw std::runtime_error(module_ + ": lost track of the process");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;

    std::string messages = ReadText(messages_);
    while (!messages.empty() && (messages.back() == '\n' || messages.back() == '\r'))
        messages.pop_back();
    if (messages.rfind(NotStarted, 0) == 0)
        throw std::runtime_error(messages.substr(std::strlen("aurivel: ")) +
                                 ". The maps are drawn with the Generic Mapping Tools: install "
                                 "the Debian packages " +
                                 GmtPackages + " (scripts/install-deps does).");
    throw std::runtime_error(module_ + " failed" + (messages.empty() ? "" : ": " + messages) +
                             " (GMT and its data come in the Debian packages " + GmtPackages + ")");
}

void RunGmt(const std::vector<std::string>& arguments, const fs::path& folder,
            const fs::path& output) {
    // The temporary is destroyed after Wait, and finds pid_ cleared whether or not Wait threw.
    GmtJob(arguments, folder, output).Wait();
}

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder.
    std::string pattern = (fs::temp_directory_path() / "aurivel-gmt-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder: " + std::string(strerror(errno)));
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace maps
