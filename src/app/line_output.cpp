// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/line_output.hpp"

#include <QAbstractEventDispatcher>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skerrow {

LineOutput::LineOutput(int fd, std::function<void()> readerGone)
    : fd_(fd), readerGone_(std::move(readerGone)) {
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        return;
    }
    if (S_ISSOCK(info.st_mode)) {
        mode_ = Mode::socket;
    } else if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        own_ = open(self.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (own_ >= 0) {
            fd_ = own_;
        } else {
            // No /proc, or a pipe whose reader is already gone: poll before each write and
            // write at most PIPE_BUF bytes, which a pipe with room takes without waiting.
            mode_ = Mode::guarded;
        }
    }
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context_, [this] {
            due_.stop();
            flush();
        });
    }
    due_.setSingleShot(true);
    due_.setInterval(kMaxDelay);
    QObject::connect(&due_, &QTimer::timeout, &context_, [this] { flush(); });
    if (mode_ != Mode::plain || own_ >= 0) {
        writable_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
        writable_->setEnabled(false);
        QObject::connect(writable_.get(), &QSocketNotifier::activated, &context_, [this] {
            writable_->setEnabled(false);
            flush();
        });
    }
}

LineOutput::~LineOutput() {
    writable_.reset();
    readerGone_ = nullptr;
    flush();
    if (own_ >= 0) {
        close(own_);
    }
}

void LineOutput::show(std::string line) {
    line += '\n';
    next_ = std::move(line);
    if (!due_.isActive()) {
        due_.start();
    }
}

void LineOutput::flush() {
    // A line counts as begun once part of it is out; until then a newer one replaces it.
    while (writeBegun() && next_) {
        begun_ = std::move(*next_);
        next_.reset();
        const std::size_t before = begun_.size();
        if (!writeBegun()) {
            if (begun_.size() == before) {
                next_ = std::move(begun_);  // nothing went out: still not begun
                begun_.clear();
            }
            return;
        }
    }
}

ssize_t LineOutput::writeSome() {
    switch (mode_) {
        case Mode::socket:
            return send(fd_, begun_.data(), begun_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        case Mode::guarded: {
            pollfd entry{.fd = fd_, .events = POLLOUT, .revents = 0};
            if (poll(&entry, 1, 0) == 1 && entry.revents != 0) {  // writable, or an error to read
                return write(fd_, begun_.data(), std::min<std::size_t>(begun_.size(), PIPE_BUF));
            }
            errno = EAGAIN;
            return -1;
        }
        case Mode::plain:
            break;
    }
    return write(fd_, begun_.data(), begun_.size());
}

bool LineOutput::writeBegun() {
    while (!begun_.empty()) {
        const ssize_t n = writeSome();
        if (n >= 0) {
            begun_.erase(0, static_cast<std::size_t>(n));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (writable_) {
                writable_->setEnabled(true);
            }
            return false;
        } else if (errno != EINTR) {
            begun_.clear();  // a full disk or the like: the next line tries again
            if (errno == EPIPE && readerGone_) {
                readerGone_();
            }
        }
    }
    return true;
}

}  // namespace skerrow
