// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace skerrow {

// Status lines on a file descriptor (standard output) without ever blocking the main
// thread. A line is a state, not a log: when the reader lags, only the newest line waits,
// besides the rest of one that was begun (a reader never sees a line cut short by a
// newer one). What could not be written goes out as soon as the reader takes more.
//
// A pipe or terminal is written through a non-blocking descriptor of its own, reopened
// from /proc/self/fd, so the flags of the descriptor shared with the parent and with
// standard error stay as they were; a socket is written with MSG_DONTWAIT. A regular
// file is written as it is (its writes do not wait for a reader).
//
// A queued line is written when the event loop is about to wait, so that a burst of changes
// costs one write, and a quiet loop no extra wake-up; a loop kept busy without a pause (a
// flood) holds it back kMaxDelay at most.
class LineOutput {
public:
    static constexpr std::chrono::milliseconds kMaxDelay{50};

    // `readerGone` runs (on the main thread) when a write finds the reader gone (EPIPE).
    // Made on the thread whose event loop writes the lines.
    explicit LineOutput(int fd, std::function<void()> readerGone);
    ~LineOutput();  // one last try to write what waits, without waiting
    LineOutput(const LineOutput&) = delete;
    LineOutput& operator=(const LineOutput&) = delete;

    // Queues `line` (without its newline), replacing a line that waits and is not begun.
    void show(std::string line);
    // Writes what waits, as far as the reader takes it now; the rest follows when the
    // descriptor becomes writable.
    void flush();

    // Bytes waiting to be written: at most two lines.
    [[nodiscard]] std::size_t waiting() const { return begun_.size() + (next_ ? next_->size() : 0); }

private:
    enum class Mode { plain, socket, guarded };

    // Writes as much of `begun_` as the descriptor takes now; false when it took not all.
    bool writeBegun();
    // One write of the start of `begun_`, as write(2) reports it.
    ssize_t writeSome();

    int fd_;
    int own_ = -1;  // the non-blocking descriptor of our own, when reopened
    Mode mode_ = Mode::plain;
    std::function<void()> readerGone_;
    std::string begun_;                 // the rest of a line partly written
    std::optional<std::string> next_;   // the newest line, not begun
    std::unique_ptr<QSocketNotifier> writable_;
    QTimer due_;  // runs while a queued line waits for the loop to wait
    QObject context_;
};

}  // namespace skerrow
