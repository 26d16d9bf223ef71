// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace skerrow {

// Turns SIGINT, SIGTERM and SIGHUP into an orderly QCoreApplication::quit(), so they end
// the run through the same path as "Quit". blockSignals() must run first thing in main(),
// before any thread exists, so that no thread takes the signals itself.
class SignalWatcher : public QObject {
public:
    static void blockSignals();

    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

private:
    int fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace skerrow
