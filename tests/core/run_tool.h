#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

// A program of the project run as a user runs it, through the shell.
struct ToolRun {
    int status;
    std::string output; // standard output and error together
};

// Runs `executable` with `arguments` (already quoted) after an environment prefix.
inline ToolRun RunTool(const std::string& executable, const std::string& arguments,
                       const std::string& environment = "") {
    const std::string command = environment + " '" + executable + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

// A path as one shell word.
inline std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}
