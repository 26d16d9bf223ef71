// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/main_queue.hpp"

namespace skerrow::bench {

// A main queue that never runs anything: for benchmarks that drive the model by hand.
class IdleQueue : public MainQueue {
public:
    void post(Task /*task*/) override {}
    void after(double /*seconds*/, Task /*task*/) override {}
    void every(double /*seconds*/, Task /*task*/) override {}
};

}  // namespace skerrow::bench
