// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "model/time_point.hpp"
#include "platform/main_queue.hpp"

namespace skerrow::test {

// A main queue driven by hand, with a fake clock: timers fire only when a test advances
// the clock, so nothing waits for real time to pass. post() may be called from any thread.
class ManualMainQueue : public MainQueue {
public:
    explicit ManualMainQueue(TimePoint start = 1'700'000'000.0) : now_(start) {}

    void post(Task task) override;
    void after(double seconds, Task task) override;
    void every(double seconds, Task task) override;

    [[nodiscard]] TimePoint now() const;
    [[nodiscard]] Clock clock() {
        return [this] { return now(); };
    }

    // Runs posted tasks, including those they post, until none is left. Returns how many ran.
    std::size_t runPosted();
    // Moves the clock forward, firing due timers in time order and running posted tasks.
    void advance(double seconds);
    // Runs posted tasks as they arrive from other threads until `done()` holds or the
    // real-time `timeout` passes. Returns done().
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Waits, without running anything, until at least `count` tasks are posted and pending.
    bool waitForPosted(std::size_t count,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    struct Timer {
        TimePoint due;
        double interval;  // 0 for a one-shot timer
        Task task;
    };

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
    std::vector<Timer> timers_;
    TimePoint now_;
};

}  // namespace skerrow::test
