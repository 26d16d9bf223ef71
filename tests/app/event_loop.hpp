// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting on the test's own event loop, with a deadline instead of a sleep.
#include <chrono>
#include <functional>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace skerrow::test {

// Runs the event loop until `done()` holds or the deadline passes; says whether it held.
inline bool until(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= timeout.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Lets the event loop run for a while: to see that nothing more arrives.
inline void settle(std::chrono::milliseconds time) {
    until([] { return false; }, time);
}

}  // namespace skerrow::test
