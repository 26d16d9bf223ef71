// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace skerrow {

// Unsubscribes when destroyed; safe to outlive the list it came from.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~Subscription() { reset(); }
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void reset() {
        if (cancel_) {
            std::exchange(cancel_, {})();
        }
    }

private:
    std::function<void()> cancel_;
};

// Callbacks without arguments, called in the order they were added. One thread only.
// An observer may add or remove observers while being notified.
class ObserverList {
public:
    [[nodiscard]] Subscription add(std::function<void()> observer) {
        const std::uint64_t id = next_++;
        (*observers_)[id] = std::make_shared<std::function<void()>>(std::move(observer));
        return Subscription([weak = std::weak_ptr(observers_), id] {
            if (const auto observers = weak.lock()) {
                observers->erase(id);
            }
        });
    }

    void notify() const {
        if (observers_->empty()) {
            return;
        }
        // Observers may change the list while being called: each step looks up the next id
        // afresh, so one removed meanwhile is not called, and one added meanwhile (a higher id
        // than any present now) waits for the next notification. Allocates nothing.
        const std::uint64_t end = next_;
        const std::shared_ptr<Map> observers = observers_;  // the list may go while notifying
        for (auto it = observers->begin(); it != observers->end() && it->first < end;) {
            const std::uint64_t id = it->first;
            const std::shared_ptr<std::function<void()>> observer = it->second;  // alive while called
            (*observer)();
            it = observers->upper_bound(id);
        }
    }

private:
    using Map = std::map<std::uint64_t, std::shared_ptr<std::function<void()>>>;
    std::shared_ptr<Map> observers_ = std::make_shared<Map>();
    std::uint64_t next_ = 0;
};

}  // namespace skerrow
