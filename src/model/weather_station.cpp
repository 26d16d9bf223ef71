// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/weather_station.hpp"

#include <algorithm>

namespace skerrow {

namespace {
constexpr std::ptrdiff_t kTemperature = 7;
constexpr std::ptrdiff_t kReportInterval = 17;
constexpr double kMinimumThreshold = 180.0;
}  // namespace

OptionalNumber WeatherStation::value(std::ptrdiff_t index) const {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(observation.size())) {
        return std::nullopt;
    }
    // The position exists here, but its element can still be nullopt, so callers cannot tell a
    // short row from an unusable element.
    return observation[static_cast<std::size_t>(index)];
}

OptionalNumber WeatherStation::temperature() const {
    return value(kTemperature);
}

bool WeatherStation::stale() const {
    return stale(currentTime());
}

bool WeatherStation::stale(TimePoint now) const {
    const double elapsed = now - observationTime.value_or(kDistantPast);
    return elapsed > staleThreshold();
}

double WeatherStation::staleThreshold() const {
    double threshold = kMinimumThreshold;
    if (const auto interval = value(kReportInterval)) {
        // The interval counts minutes and the threshold seconds, so three intervals come to 180 s
        // per minute: 5 gives 900. The max holds 180 for intervals below 1, zero and negative ones
        // included.
        threshold = std::max(*interval * kMinimumThreshold, kMinimumThreshold);
    }
    return threshold;
}

}  // namespace skerrow
