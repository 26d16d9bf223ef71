// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace skerrow::test {

// Collects items delivered from another thread; waits use a deadline, never a sleep.
template <typename Item>
class Inbox {
public:
    void put(Item item) {
        {
            const std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        arrived_.notify_all();
    }

    // True once at least `count` items have arrived, false when the deadline passes first.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return items_.size() >= count; });
    }

    // True once `done(items)` holds, false when the deadline passes first.
    template <typename Predicate>
    bool waitUntil(Predicate done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return done(items_); });
    }

    std::vector<Item> items() const {
        const std::lock_guard lock(mutex_);
        return items_;
    }

    std::size_t size() const {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Item> items_;
};

}  // namespace skerrow::test
