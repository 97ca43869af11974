#pragma once

// The real aurivel-cli run in a child process, as a teacher runs it.
#include "temp_folder.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Arguments or variables as the array of pointers exec takes.
inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program started in a child process and left running: its output is caught in a folder
// of its own, so that the data folder sees only what the program itself writes, and the test
// may read what it has said so far. With a time limit in seconds, a program still running then
// is ended by SIGALRM (status 142) instead of hanging. The variables are added to the test's
// own.
class RunningCli {
public:
    RunningCli(const std::vector<std::string>& args, const std::filesystem::path& folder,
               unsigned timeLimit = 0, const std::vector<std::string>& variables = {},
               const std::string& executable = AURIVEL_CLI_EXE) {
        const std::string out = (capture_.path() / "out").string();
        const std::string err = (capture_.path() / "err").string();
        std::vector<std::string> argv = {executable};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers = Pointers(argv);
        std::vector<std::string> environment = variables;
        for (char** v = environ; *v; ++v)
            environment.push_back(*v);
        std::vector<char*> environmentPointers = Pointers(environment);

        pid_ = ::fork();
        if (pid_ == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int none = ::open("/dev/null", O_RDONLY);
            if (o < 0 || e < 0 || none < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 ||
                ::dup2(none, 0) < 0 || ::chdir(folder.c_str()) != 0)
                ::_exit(127);
            if (timeLimit) ::alarm(timeLimit); // outlives execv
            ::execve(pointers[0], pointers.data(), environmentPointers.data());
            ::_exit(127);
        }
    }
    ~RunningCli() {
        if (pid_ > 0 && !finished_) wait();
    }
    RunningCli(const RunningCli&) = delete;
    RunningCli& operator=(const RunningCli&) = delete;

    // What it has written on standard error so far.
    std::string err() const { return capture_.read("err"); }

    // Whether it has ended, without waiting.
    bool ended() {
        if (finished_ || pid_ <= 0) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        record(status);
        return true;
    }

    // Waits for it to end.
    Outcome wait() {
        if (!finished_ && pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, 0) == pid_) record(status);
        }
        outcome_.out = capture_.read("out");
        outcome_.err = capture_.read("err");
        return outcome_;
    }

private:
    void record(int status) {
        finished_ = true;
        outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    TempFolder capture_;
    pid_t pid_ = -1;
    bool finished_ = false;
    Outcome outcome_;
};

// Runs the program with the arguments in the folder and waits for it (see RunningCli).
inline Outcome RunCli(const std::vector<std::string>& args, const std::filesystem::path& folder,
                      unsigned timeLimit = 0, const std::vector<std::string>& variables = {},
                      const std::string& executable = AURIVEL_CLI_EXE) {
    return RunningCli(args, folder, timeLimit, variables, executable).wait();
}

// Checks the condition until it holds, at most the limit; whether it came to hold. The limit
// is generous on purpose: a test that passes returns as soon as the condition holds.
template <typename Condition>
bool WaitUntil(Condition holds, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(5000);
    }
    return true;
}

// What a shell command prints on standard output.
inline std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// A copy of aurivel-cli alone in a folder, without the helpers that are built beside it.
inline std::filesystem::path CliWithoutHelpers(const TempFolder& folder) {
    const std::filesystem::path copy = folder / "aurivel-cli";
    std::filesystem::copy_file(AURIVEL_CLI_EXE, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    return copy;
}
