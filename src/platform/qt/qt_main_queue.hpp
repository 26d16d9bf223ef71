// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include "platform/main_queue.hpp"

namespace skerrow {

// MainQueue on Qt's event loop. Construct it on the main thread once the
// QCoreApplication exists; tasks run while the event loop runs.
class QtMainQueue : public MainQueue {
public:
    QtMainQueue();
    ~QtMainQueue() override;
    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    void post(Task task) override;
    void after(double seconds, Task task) override;
    void every(double seconds, Task task) override;

private:
    QObject* context_;  // owns the timers; tasks die with it
};

}  // namespace skerrow
