#pragma once

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

// What a start-up probe prints once its window has been drawn: the wall clock in nanoseconds
// (the caller noted it before exec), the processor time so far of the process and of its main
// thread, and its page faults (steadier than the wall clock on a busy machine, which a process
// waits on but does not spend), and the resident memory, then the memory again after a second
// of idle running, when whatever was put off until after the first paint has been done.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

inline void ReportShownAndQuit() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](timeval t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    // This is the main thread's: the path to the title, when other cores take the rest.
    timespec mainThread{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &mainThread);
    std::printf(
        "shown_ns %lld\ncpu_shown_us %lld\nmain_cpu_shown_us %lld\nfaults_shown %ld\n"
        "rss_shown_kb %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        microseconds(usage.ru_utime) + microseconds(usage.ru_stime),
        mainThread.tv_sec * 1000000LL + mainThread.tv_nsec / 1000,
        usage.ru_minflt + usage.ru_majflt, ResidentKilobytes());
    QTimer::singleShot(1000, [] {
        std::printf("rss_settled_kb %ld\n", ResidentKilobytes());
        std::fflush(stdout);
        QApplication::exit(0);
    });
}
