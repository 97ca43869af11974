#pragma once

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

// What a start-up probe prints once its window has been drawn: the wall clock in nanoseconds
// (the caller noted it before exec) and the resident memory, then again after a second of idle
// running, when whatever was put off until after the first paint has been done.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

inline void ReportShownAndQuit() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "shown_ns %lld\nrss_shown_kb %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        ResidentKilobytes());
    QTimer::singleShot(1000, [] {
        std::printf("rss_settled_kb %ld\n", ResidentKilobytes());
        std::fflush(stdout);
        QApplication::exit(0);
    });
}
