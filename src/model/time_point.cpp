// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/time_point.hpp"

#include <chrono>

namespace skerrow {

// Converts the system clock's time since its epoch to seconds, fractions included.
TimePoint currentTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace skerrow
