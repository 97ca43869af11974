#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace maps {

// The Debian packages that bring the Generic Mapping Tools and the data the maps take from them:
// the program itself, the GSHHG shorelines up to the intermediate resolution, the Digital Chart
// of the World, and Ghostscript, which turns the legends GMT draws into pixels.
inline constexpr const char* GmtPackages = "gmt, gmt-gshhg-low, gmt-dcw and ghostscript";

// One run of the `gmt` program in the background, started at once so that the caller can do
// other work meanwhile. It runs in folder, where GMT leaves its session files, with its standard
// output written to output (or thrown away when output is empty) and its messages kept in
// folder for Wait to report.
class GmtJob {
public:
    GmtJob(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
           const std::filesystem::path& output = {});
    ~GmtJob();
    GmtJob(const GmtJob&) = delete;
    GmtJob& operator=(const GmtJob&) = delete;

    // Waits for the run to end. Throws std::runtime_error with GMT's own messages when it
    // failed, and names the packages to install when there is no `gmt` to run.
    void Wait();

private:
    std::string module_;
    std::filesystem::path messages_;
    pid_t pid_ = -1;
};

// Runs gmt and waits for it.
void RunGmt(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
            const std::filesystem::path& output = {});

// A folder of its own under the system's temporary folder for GMT's files, removed with
// everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace maps
