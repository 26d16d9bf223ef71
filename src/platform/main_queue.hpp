// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace skerrow {

// The main thread's task queue: where all model state is touched.
class MainQueue {
public:
    using Task = std::function<void()>;

    virtual ~MainQueue() = default;

    // Any thread. Runs `task` on the main thread soon, after the tasks posted before it.
    virtual void post(Task task) = 0;

    // Main thread. Runs `task` once, `seconds` from now.
    virtual void after(double seconds, Task task) = 0;

    // Main thread. Runs `task` every `seconds`, the first time one interval from now, for
    // as long as the queue exists. Tasks that refer to an owner should hold it weakly.
    virtual void every(double seconds, Task task) = 0;
};

}  // namespace skerrow
