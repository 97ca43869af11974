#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the program takes from its command line, beside what Qt takes itself.
struct ProgramArguments {
    // --seed N: the generator starts from N instead of the clock, so that the first test
    // drawn is the one "aurivel-cli karta --seed N" prints.
    std::optional<std::uint64_t> seed;
    // --difficulty 1|2|3: the test's difficulty for this run, over the one in "Konf.bin",
    // which keeps its own.
    std::optional<int> difficulty;
    // --quit-after-title: end as soon as the title screen is up (the package test's start).
    bool quitAfterTitle = false;
    // --help (-h) and --version: print and end, before any window.
    bool help = false;
    bool version = false;
    // What was wrong on the line, in Polish, one sentence each; the rest still applies.
    std::vector<std::string> problems;
};

// Reads the arguments after the program's name. Options of Qt's own and anything else
// unknown are left alone: Qt has taken its options out before this sees the line.
ProgramArguments ReadProgramArguments(const std::vector<std::string>& args);
