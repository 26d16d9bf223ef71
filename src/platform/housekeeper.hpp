// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace skerrow {

// Work the main thread hands off because it can take long: replacing a file atomically
// (its fdatasync waits for the disk, a tenth of a second on a busy one) and handing freed
// heap pages back to the system (malloc_trim walks every arena). One worker thread,
// started by the first request.
//
// File writes coalesce: a write asked for while an earlier one still waits replaces it,
// so the file never holds an older text after a newer one and a burst of writes costs one
// or two. Each write is whole (writeFileAtomically).
class Housekeeper {
public:
    // Called on the worker thread for each write that fails.
    using FailureHandler = std::function<void(const std::filesystem::path&, std::error_code)>;

    explicit Housekeeper(FailureHandler onFailure = {});
    // Carries out a write still waiting, drops a waiting memory release, ends the thread.
    ~Housekeeper();
    Housekeeper(const Housekeeper&) = delete;
    Housekeeper& operator=(const Housekeeper&) = delete;

    // Any thread. Replaces the file at `path` with `bytes`, soon.
    void write(std::filesystem::path path, std::string bytes);
    // Any thread. Returns freed heap pages to the system, soon (glibc only; else nothing).
    void releaseMemory();
    // Any thread but the worker. Blocks until every request made before is carried out.
    void wait();

private:
    struct Write {
        std::filesystem::path path;
        std::string bytes;
    };

    void ensureStarted();  // with mutex_ held
    void run();

    FailureHandler onFailure_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Write> write_;
    bool release_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace skerrow
