// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/time_point.hpp"
#include "model/weather_station.hpp"

namespace skerrow {

// What one station reported since launch, one sample a minute for the last 24 hours, in
// memory only. Times are the local clock's (the model's `now`) when the packets arrived.
// A full history holds kCapacity samples of sizeof(Sample) bytes: about 58 KB a station.
class StationHistory {
public:
    static constexpr std::size_t kCapacity = 24 * 60;
    static constexpr double kMinute = 60.0;
    static constexpr double kTendencySpan = 3 * 3600.0;

    // One minute of reports. NaN stands for "not reported in this minute".
    struct Sample {
        TimePoint time = 0;      // the latest report that went into this minute
        float temperature = 0;   // °C, the minute's latest
        float pressure = 0;      // hPa at the station, the minute's latest
        float rain = 0;          // mm, the sum of the minute's observations
        float reportedDistance = 0;  // km, the observations' average strike distance
        float eventDistanceSum = 0;  // km, over the minute's strike events
        float eventNearest = 0;      // km, the minute's nearest strike event
        std::uint16_t reportedStrikes = 0;  // summed over the minute's observations
        std::uint16_t eventStrikes = 0;     // strike events heard in the minute
        bool observed = false;   // an observation went into this minute

        // Strikes of the minute: the larger of the two counts, since the observation's count
        // and the strike events describe the same strikes.
        [[nodiscard]] unsigned strikes() const;
        // Mean distance of the minute's strikes, km; NaN without strikes.
        [[nodiscard]] double meanStrikeDistance() const;
        // The nearest strike of the minute, km; NaN without strikes.
        [[nodiscard]] double nearestStrike() const;
    };

    // An observation row ("obs_st" positions) that arrived at `now`.
    void recordObservation(TimePoint now, const Numbers& observation);
    // A strike event at `distanceKm` (NaN when the event gave none) that arrived at `now`.
    void recordStrike(TimePoint now, double distanceKm);

    // Samples oldest first, at most kCapacity.
    [[nodiscard]] std::size_t size() const { return samples_.size(); }
    [[nodiscard]] const Sample& at(std::size_t index) const;
    [[nodiscard]] bool empty() const { return samples_.empty(); }
    // Changes with every report recorded, so a reader may keep what it computed until then.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    // Bytes this history holds on the heap.
    [[nodiscard]] std::size_t footprint() const { return samples_.capacity() * sizeof(Sample); }

    struct Extreme {
        double celsius = 0;
        TimePoint time = 0;
    };
    struct Extremes {
        Extreme low, high;
    };
    // The lowest and highest temperature reported at or after `from`; nullopt without any.
    // Ties go to the earliest.
    [[nodiscard]] std::optional<Extremes> temperatureExtremes(TimePoint from) const;

    struct RainTotal {
        double millimetres = 0;
        TimePoint since = 0;  // the first observation that counts
    };
    // Rain summed over every observation kept (at most the last 24 hours); nullopt before
    // the first observation.
    [[nodiscard]] std::optional<RainTotal> rainSince() const;

    enum class StormTrend { Approaching, MovingAway, Steady };
    struct LightningSummary {
        unsigned lastHour = 0;
        unsigned lastThreeHours = 0;
        std::optional<double> nearestKm;  // over the last 3 hours
        // From the last 30 minutes: the mean distance of the strikes of its second quarter hour
        // against its first, by at least kTrendKm. nullopt unless both quarters had strikes.
        std::optional<StormTrend> trend;
    };
    static constexpr double kTrendKm = 3.0;
    [[nodiscard]] LightningSummary lightning(TimePoint now) const;

    // "Approaching", "Moving away", "Steady".
    static std::string_view trendText(StormTrend trend);

    struct Tendency {
        std::optional<double> change;  // hPa over the last 3 hours, once known
        TimePoint readyAt = 0;         // when 3 hours of samples will exist (while collecting)
    };
    // The station pressure change over the 3 hours up to the latest pressure sample, from
    // the latest sample at least 3 hours older (and at most 15 minutes more). nullopt
    // before any pressure was reported.
    [[nodiscard]] std::optional<Tendency> pressureTendency() const;

    // (time, value) of every sample since `from` that has a temperature or a pressure.
    struct Point {
        TimePoint time;
        double value;
    };
    [[nodiscard]] std::vector<Point> temperatureSeries(TimePoint from) const;
    [[nodiscard]] std::vector<Point> pressureSeries(TimePoint from) const;

private:
    // The sample for the minute of `now`, appended (replacing the oldest when full) when the
    // latest sample belongs to an earlier minute or to a later time (the clock was set back).
    Sample& current(TimePoint now);
    template <typename Visit>
    void forEach(Visit visit) const;
    // Newest first, while `visit` returns true.
    template <typename Visit>
    void forEachBackward(Visit visit) const;

    std::vector<Sample> samples_;
    std::size_t first_ = 0;  // index of the oldest sample once the ring is full
    double rainTotal_ = 0;   // mm, over every sample kept
    std::uint64_t revision_ = 0;
};

}  // namespace skerrow
