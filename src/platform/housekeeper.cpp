// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/housekeeper.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/atomic_file.hpp"

namespace skerrow {

// Runs slow jobs on one worker thread, fed through a single write slot and a release flag, both
// guarded by mutex_. Requests fill these and signal wake_; run() takes one job at a time, does it
// unlocked, and signals idle_ once neither is pending.
Housekeeper::Housekeeper(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

Housekeeper::~Housekeeper() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        release_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Housekeeper::write(std::filesystem::path path, std::string bytes) {
    {
        const std::lock_guard lock(mutex_);
        write_ = Write{std::move(path), std::move(bytes)};
        ensureStarted();
    }
    wake_.notify_one();
}

void Housekeeper::releaseMemory() {
    {
        const std::lock_guard lock(mutex_);
        release_ = true;
        ensureStarted();
    }
    wake_.notify_one();
}

void Housekeeper::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !write_ && !release_ && !busy_; });
}

void Housekeeper::ensureStarted() {
    if (!thread_.joinable()) {
        // The new thread blocks on mutex_ until the request that started it has let go.
        thread_ = std::thread([this] { run(); });
    }
}

void Housekeeper::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return write_ || release_ || stopping_; });
        // Pending work is tested before the stop, so a write still waiting at destruction is
        // carried out.
        if (write_) {
            Write next = std::move(*write_);
            write_.reset();
            // Set before unlocking: the slot is already empty, and without busy_ wait() would
            // return during the write.
            busy_ = true;
            lock.unlock();
            const std::error_code failure = writeFileAtomically(next.path, next.bytes);
            if (failure && onFailure_) {
                // The mutex is free here, so the handler may ask for another write without a
                // deadlock.
                onFailure_(next.path, failure);
            }
            lock.lock();
            busy_ = false;
        } else if (release_) {
            release_ = false;
            busy_ = true;
            lock.unlock();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            lock.lock();
            busy_ = false;
        } else {
            idle_.notify_all();
            return;  // stopping, with nothing left to write
        }
        if (!write_ && !release_) {
            idle_.notify_all();
        }
    }
}

}  // namespace skerrow
