// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/station_history.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/translate.hpp"

namespace skerrow {

namespace {

// Keeps one sample per minute in a ring and answers questions on temperature, rain, lightning and
// pressure from it. Both record methods go through current, which finds or creates the minute's
// sample and raises revision_, and then merge their values into that sample. The queries walk the
// ring in age order through at and the two forEach helpers. rainTotal_ follows the samples as rain
// is added and old samples are overwritten, so the total needs no summing. NaN marks a value that
// was not reported.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
constexpr std::ptrdiff_t kPressure = 6;
constexpr std::ptrdiff_t kTemperature = 7;
constexpr std::ptrdiff_t kRainMinute = 12;
constexpr std::ptrdiff_t kStrikeDistance = 14;
constexpr std::ptrdiff_t kStrikeCount = 15;
constexpr double kTendencySlack = 15 * 60.0;
constexpr double kHour = 3600.0;
constexpr double kQuarterHour = 900.0;

// A row too short for the index, an empty entry and a non-finite number all come back as NaN.
// Callers can then use plain comparisons such as `rain > 0`, which NaN fails.
float stored(const Numbers& row, std::ptrdiff_t index) {
    const auto at = static_cast<std::size_t>(index);
    return at < row.size() && row[at] && std::isfinite(*row[at]) ? static_cast<float>(*row[at]) : kNone;
}

// Saturates instead of wrapping: 65530 plus 10 stays at 65535, where 16-bit arithmetic would give
// 4.
std::uint16_t addCount(std::uint16_t count, double more) {
    const double sum = count + std::clamp(more, 0.0, 65535.0);
    return static_cast<std::uint16_t>(std::min(sum, 65535.0));
}

}  // namespace

unsigned StationHistory::Sample::strikes() const { return std::max(reportedStrikes, eventStrikes); }

double StationHistory::Sample::meanStrikeDistance() const {
    // The event mean is used only when the events cover at least as many strikes as the
    // observations. A sum turned NaN by a strike of unknown distance falls through to the reported
    // average.
    if (eventStrikes > 0 && eventStrikes >= reportedStrikes && std::isfinite(eventDistanceSum)) {
        return eventDistanceSum / eventStrikes;
    }
    return reportedStrikes > 0 ? reportedDistance : std::nan("");
}

double StationHistory::Sample::nearestStrike() const {
    // Takes the smaller of the two sources when both have a distance: a nearest event at 12 km and
    // a reported 9 km give 9.
    if (eventStrikes > 0 && std::isfinite(eventNearest)) {
        return reportedStrikes > 0 && std::isfinite(reportedDistance)
                   ? std::min<double>(eventNearest, reportedDistance)
                   : eventNearest;
    }
    return reportedStrikes > 0 ? reportedDistance : std::nan("");
}

// Index 0 is the oldest sample. With first_ at 3 in a full ring of 1440, index 1438 lands in slot
// 1. The history must not be empty, because the size is the divisor.
const StationHistory::Sample& StationHistory::at(std::size_t index) const {
    return samples_[(first_ + index) % samples_.size()];
}

template <typename Visit>
void StationHistory::forEach(Visit visit) const {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        visit(at(i));
    }
}

template <typename Visit>
void StationHistory::forEachBackward(Visit visit) const {
    for (std::size_t i = samples_.size(); i > 0; --i) {
        if (!visit(at(i - 1))) {
            return;
        }
    }
}

StationHistory::Sample& StationHistory::current(TimePoint now) {
    // Raised here because both record methods pass through, so neither can change a sample without
    // a new revision.
    ++revision_;
    if (!samples_.empty()) {
        Sample& latest = samples_[(first_ + samples_.size() - 1) % samples_.size()];
        // Times 125 and 170 share minute 2, while 180 opens minute 3. A `now` before the latest
        // time opens a new sample even within the same minute.
        if (std::floor(latest.time / kMinute) == std::floor(now / kMinute) && now >= latest.time) {
            latest.time = now;
            return latest;
        }
    }
    const Sample fresh{.time = now, .temperature = kNone, .pressure = kNone, .rain = 0,
                       .reportedDistance = kNone, .eventDistanceSum = 0, .eventNearest = kNone};
    // first_ stays 0 while the ring fills, so push_back adds at the newest end.
    if (samples_.size() < kCapacity) {
        if (samples_.empty()) {
            samples_.reserve(kCapacity);  // once, so the ring never grows past it
        }
        samples_.push_back(fresh);
        return samples_.back();
    }
    Sample& oldest = samples_[first_];
    first_ = (first_ + 1) % kCapacity;
    // The old sample's rain has to leave the total before the slot is overwritten. With first_
    // already moved on, this slot is now the newest.
    rainTotal_ -= oldest.rain;
    oldest = fresh;
    return oldest;
}

void StationHistory::recordObservation(TimePoint now, const Numbers& observation) {
    Sample& sample = current(now);
    sample.observed = true;
    if (const float t = stored(observation, kTemperature); !std::isnan(t)) {
        sample.temperature = t;
    }
    if (const float p = stored(observation, kPressure); !std::isnan(p)) {
        sample.pressure = p;
    }
    if (const float rain = stored(observation, kRainMinute); rain > 0) {
        const float before = sample.rain;
        sample.rain += rain;
        // Adds what the float sum really gained, not `rain` itself, so that subtracting the
        // sample's rain when it is replaced cancels what was added.
        rainTotal_ += static_cast<double>(sample.rain) - static_cast<double>(before);
    }
    if (const float strikes = stored(observation, kStrikeCount); strikes >= 1) {
        sample.reportedStrikes = addCount(sample.reportedStrikes, std::trunc(strikes));
        if (const float km = stored(observation, kStrikeDistance); km >= 0) {
            // The latest valid distance replaces the earlier one, while the strike counts add up.
            sample.reportedDistance = km;
        }
    }
}

void StationHistory::recordStrike(TimePoint now, double distanceKm) {
    Sample& sample = current(now);
    sample.eventStrikes = addCount(sample.eventStrikes, 1);
    if (distanceKm >= 0 && std::isfinite(distanceKm)) {
        sample.eventDistanceSum += static_cast<float>(distanceKm);
        sample.eventNearest = std::isnan(sample.eventNearest)
                                  ? static_cast<float>(distanceKm)
                                  : std::min(sample.eventNearest, static_cast<float>(distanceKm));
    } else {
        // NaN plus a number stays NaN, so later strikes with a distance do not bring the mean
        // back. eventNearest keeps the known distances.
        sample.eventDistanceSum = kNone;  // a strike of unknown distance: no mean for the minute
    }
}

std::optional<StationHistory::Extremes> StationHistory::temperatureExtremes(TimePoint from) const {
    std::optional<Extremes> result;
    forEachBackward([&](const Sample& s) {
        // Returning false ends the walk, whereas a sample without a temperature is merely passed
        // over.
        if (s.time < from) {
            return false;
        }
        if (std::isnan(s.temperature)) {
            return true;
        }
        const Extreme here{s.temperature, s.time};
        // The first reading found seeds both ends, so a single reading is both the low and the
        // high.
        if (!result) {
            result = Extremes{here, here};
        }
        // Backwards, so an equal value replaces the later one: ties go to the earliest.
        if (here.celsius <= result->low.celsius) {
            result->low = here;
        }
        if (here.celsius >= result->high.celsius) {
            result->high = here;
        }
        return true;
    });
    return result;
}

std::optional<StationHistory::RainTotal> StationHistory::rainSince() const {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // A sample made by strike events alone does not count as the start of the rain record.
        if (at(i).observed) {
            // Adding and taking away the same float values leaves at most a rounding trace.
            const double total = rainTotal_ < 1e-9 ? 0.0 : rainTotal_;
            return RainTotal{total, at(i).time};
        }
    }
    return std::nullopt;
}

StationHistory::LightningSummary StationHistory::lightning(TimePoint now) const {
    LightningSummary summary;
    unsigned earlyCount = 0;
    unsigned lateCount = 0;
    double earlySum = 0;
    double lateSum = 0;
    forEachBackward([&](const Sample& s) {
        const double age = now - s.time;
        if (age >= 3 * kHour) {
            return false;
        }
        const unsigned strikes = s.strikes();
        // A sample later than `now`, as after the clock was set back, is passed over without
        // ending the walk.
        if (strikes == 0 || age < 0) {
            return true;
        }
        summary.lastThreeHours += strikes;
        summary.lastHour += age < kHour ? strikes : 0;
        if (const double nearest = s.nearestStrike(); std::isfinite(nearest)) {
            summary.nearestKm = std::min(summary.nearestKm.value_or(nearest), nearest);
        }
        const double mean = s.meanStrikeDistance();
        // Only the last 30 minutes feed the trend: an age of 600 s goes to the late quarter, 1200
        // s to the early one, 1800 s to neither. Each mean is weighted by its strikes, so 2
        // strikes at 10 km and 6 at 20 km average 17.5 km.
        if (age < 2 * kQuarterHour && std::isfinite(mean)) {
            (age < kQuarterHour ? lateSum : earlySum) += mean * strikes;
            (age < kQuarterHour ? lateCount : earlyCount) += strikes;
        }
        return true;
    });
    if (earlyCount > 0 && lateCount > 0) {
        // Negative means nearer: a late mean of 8 km against an early 12 km gives -4, which is
        // Approaching. A change of exactly 3 km already counts as movement.
        const double change = lateSum / lateCount - earlySum / earlyCount;
        summary.trend = change <= -kTrendKm  ? StormTrend::Approaching
                        : change >= kTrendKm ? StormTrend::MovingAway
                                             : StormTrend::Steady;
    }
    return summary;
}

std::string_view StationHistory::trendText(StormTrend trend) {
    switch (trend) {
        case StormTrend::Approaching:
            return SKERROW_TR_NOOP3("Readings", "Approaching", "storm movement");
        case StormTrend::MovingAway:
            return SKERROW_TR_NOOP3("Readings", "Moving away", "storm movement");
        case StormTrend::Steady:
            return SKERROW_TR_NOOP3("Readings", "Steady", "storm movement");
    }
    // Reached only by a value outside the enumerators.
    return SKERROW_TR_NOOP3("Readings", "Steady", "storm movement");
}

std::optional<StationHistory::Tendency> StationHistory::pressureTendency() const {
    const Sample* latest = nullptr;
    const Sample* before = nullptr;
    const Sample* oldestUsable = nullptr;
    forEachBackward([&](const Sample& s) {
        if (std::isnan(s.pressure)) {
            return true;
        }
        if (latest == nullptr) {
            latest = &s;
        }
        // For a latest sample at 20000 s the target is 9200 s and the walk stops at samples before
        // 8300 s. Going backwards, the first sample at or before the target is kept as the
        // comparison.
        const TimePoint target = latest->time - kTendencySpan;
        if (s.time < target - kTendencySlack) {
            return false;
        }
        oldestUsable = &s;
        if (s.time <= target && before == nullptr) {
            before = &s;
        }
        return true;
    });
    if (latest == nullptr) {
        return std::nullopt;
    }
    // oldestUsable is set whenever latest is, because the latest pressure sample passes its own
    // age test. If the oldest usable sample is at 15000 s, the change is ready at 25800 s.
    Tendency tendency{.readyAt = oldestUsable->time + kTendencySpan};
    if (before != nullptr) {
        tendency.change = static_cast<double>(latest->pressure) - static_cast<double>(before->pressure);
    }
    return tendency;
}

std::vector<StationHistory::Point> StationHistory::temperatureSeries(TimePoint from) const {
    std::vector<Point> points;
    // Visits oldest first, so the points come out in the order they were recorded.
    forEach([&](const Sample& s) {
        if (s.time >= from && !std::isnan(s.temperature)) {
            points.push_back({s.time, s.temperature});
        }
    });
    return points;
}

std::vector<StationHistory::Point> StationHistory::pressureSeries(TimePoint from) const {
    std::vector<Point> points;
    forEach([&](const Sample& s) {
        if (s.time >= from && !std::isnan(s.pressure)) {
            points.push_back({s.time, s.pressure});
        }
    });
    return points;
}

}  // namespace skerrow
