// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual_main_queue.hpp"

#include <algorithm>

namespace skerrow::test {

// Runs posted tasks and timers on the calling thread, under a clock that moves only in advance().
// One mutex guards the tasks, the timers and the time. A task is taken out under the lock but
// called after its release, so it may post or add timers itself. Only post() wakes the threads
// that wait in runUntil() or waitForPosted().
void ManualMainQueue::post(Task task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

void ManualMainQueue::after(double seconds, Task task) {
    const std::lock_guard lock(mutex_);
    timers_.push_back({now_ + seconds, 0, std::move(task)});
}

void ManualMainQueue::every(double seconds, Task task) {
    const std::lock_guard lock(mutex_);
    timers_.push_back({now_ + seconds, seconds, std::move(task)});
}

TimePoint ManualMainQueue::now() const {
    const std::lock_guard lock(mutex_);
    return now_;
}

std::size_t ManualMainQueue::runPosted() {
    std::size_t count = 0;
    for (;;) {
        Task task;
        {
            const std::lock_guard lock(mutex_);
            if (tasks_.empty()) {
                return count;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        ++count;
    }
}

void ManualMainQueue::advance(double seconds) {
    const TimePoint target = now() + seconds;
    for (;;) {
        runPosted();
        Task task;
        {
            const std::lock_guard lock(mutex_);
            // Of timers due at the same time, the one added first is found first.
            const auto next = std::min_element(timers_.begin(), timers_.end(),
                                               [](const Timer& a, const Timer& b) { return a.due < b.due; });
            if (next == timers_.end() || next->due > target) {
                now_ = target;
                break;
            }
            // The clock stands at the due time while the task runs, so timers it adds count from
            // there.
            now_ = next->due;
            // Copied, not moved, because a repeating timer needs its task again.
            task = next->task;
            if (next->interval > 0) {
                // Counted from the due time: with every(4) set at 0, advance(10) fires at 4 and 8
                // and leaves 12 as the next.
                next->due += next->interval;
            } else {
                timers_.erase(next);
            }
        }
        task();
    }
    runPosted();
}

bool ManualMainQueue::runUntil(const std::function<bool()>& done,
                               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        runPosted();
        if (done()) {
            return true;
        }
        std::unique_lock lock(mutex_);
        // The condition is checked before sleeping, so a task posted just after runPosted() is not
        // missed.
        if (!posted_.wait_until(lock, deadline, [&] { return !tasks_.empty(); })) {
            lock.unlock();
            return done();
        }
    }
}

bool ManualMainQueue::waitForPosted(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [&] { return tasks_.size() >= count; });
}

}  // namespace skerrow::test
