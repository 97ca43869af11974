#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <chrono>

// Runs the program's events until a condition holds, at most the limit; whether it came to
// hold. The limit is generous on purpose: a busy machine may take seconds for what takes
// milliseconds here, and a test that passes returns as soon as the condition holds.
template <typename Condition>
bool WaitUntil(Condition holds, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    QDeadlineTimer deadline(limit);
    while (!holds()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
    return true;
}
