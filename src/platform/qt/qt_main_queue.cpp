// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_main_queue.hpp"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>

namespace skerrow {

namespace {
int milliseconds(double seconds) {
    return static_cast<int>(std::lround(std::max(0.0, seconds) * 1000.0));
}
}  // namespace

QtMainQueue::QtMainQueue() : context_(new QObject) {}

QtMainQueue::~QtMainQueue() {
    delete context_;  // pending queued calls and timers bound to it are dropped
}

void QtMainQueue::post(Task task) {
    // Thread-safe: a queued call is delivered on the context's (main) thread in order.
    QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}

void QtMainQueue::after(double seconds, Task task) {
    QTimer::singleShot(milliseconds(seconds), Qt::PreciseTimer, context_, std::move(task));
}

void QtMainQueue::every(double seconds, Task task) {
    auto* timer = new QTimer(context_);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(milliseconds(seconds));
    QObject::connect(timer, &QTimer::timeout, context_, std::move(task));
    timer->start();
}

}  // namespace skerrow
