// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/signal_watcher.hpp"

#include <sys/signalfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>

namespace skerrow {

namespace {
// Delivers the quit signals through a descriptor that the event loop watches, so quitting runs as
// ordinary code and not inside a signal handler. blockSignals() and the constructor share this one
// set, since a signal must be blocked to wait for the descriptor.
sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}
}  // namespace

void SignalWatcher::blockSignals() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent) {
    const sigset_t signals = quitSignals();
    fd_ = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        return;  // the signals stay blocked; the default handling is gone but nothing breaks
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo info{};
        // Drains all pending signals; the non-blocking descriptor ends the loop when none is left.
        while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        }
        QCoreApplication::quit();
    });
}

SignalWatcher::~SignalWatcher() {
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace skerrow
