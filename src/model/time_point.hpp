// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace skerrow {

// Instants are seconds since 1970-01-01 00:00:00 UTC as doubles, the unit the hub's packets
// use, so packet times are kept exactly, fractions included.
using TimePoint = double;

// 0001-01-01 00:00:00 UTC: earlier than any real time; stands for "never".
inline constexpr TimePoint kDistantPast = -62135596800.0;

// The wall clock, with sub-second precision.
TimePoint currentTime();

// A source of the current time; tests pass a fake one.
using Clock = std::function<TimePoint()>;

}  // namespace skerrow
