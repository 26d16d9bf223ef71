// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/weather_station.hpp"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Pins down how a station reads single values out of its observation row and when its data counts
// as stale. The helper builds a row of zeros with a chosen age, so a test changes only the
// position or interval it is about. Exact limits are checked against the fixed kNow, while the
// real clock is used only with wide margins.
constexpr TimePoint kNow = 1'700'000'000.0;

// An observation row of `size` positions taken `age` seconds before kNow, with the report
// interval (position 17) set when the row is long enough.
WeatherStation observed(double age, std::size_t size = 18, OptionalNumber interval = 1.0) {
    WeatherStation station{.id = "ST-00000001"};
    station.observation.assign(size, 0.0);
    station.observation[0] = kNow - age;
    if (size > 17) {
        station.observation[17] = interval;
    }
    station.observationTime = kNow - age;
    return station;
}

TEST(WeatherStation, ValueIsNothingOutsideTheRow) {
    WeatherStation station = observed(0, 10);
    // Position 3 exists but holds nothing, which must read the same as a position before or past
    // the row's ten entries.
    station.observation[3] = std::nullopt;
    EXPECT_EQ(station.value(-1), std::nullopt);
    EXPECT_EQ(station.value(10), std::nullopt);
    EXPECT_EQ(station.value(3), std::nullopt);
    EXPECT_EQ(station.value(9), 0.0);
}

TEST(WeatherStation, TemperatureNeedsEightPositions) {
    WeatherStation station = observed(0, 8);
    station.observation[7] = 21.5;
    EXPECT_EQ(station.temperature(), 21.5);
    EXPECT_EQ(station.temperature(), station.value(7));
    // Seven entries leave 0 to 6, so position 7, where the temperature sits, is gone.
    station.observation.resize(7);
    EXPECT_EQ(station.temperature(), std::nullopt);
    EXPECT_EQ(WeatherStation{.id = "ST-1"}.temperature(), std::nullopt);
}

TEST(WeatherStation, StaleAfterThreeReportIntervalsAndNeverUnderThreeMinutes) {
    struct Case {
        const char* name;
        WeatherStation station;
        bool stale;
    };
    // The limit is three intervals in minutes, but at least 180 s. Interval 5 gives 3 × 5 × 60 =
    // 900 s, still fresh at 900 and stale at 901; a zero, negative or absent interval falls back
    // to 180 s.
    const Case cases[] = {
        {.name = "fresh record", .station = {.id = "ST-1"}, .stale = true},
        {.name = "interval 1, 180 s", .station = observed(180), .stale = false},
        {.name = "interval 1, 181 s", .station = observed(181), .stale = true},
        {.name = "interval 5, 900 s", .station = observed(900, 18, 5.0), .stale = false},
        {.name = "interval 5, 901 s", .station = observed(901, 18, 5.0), .stale = true},
        {.name = "interval 0, 181 s", .station = observed(181, 18, 0.0), .stale = true},
        {.name = "interval -3, 180 s", .station = observed(180, 18, -3.0), .stale = false},
        {.name = "interval -3, 181 s", .station = observed(181, 18, -3.0), .stale = true},
        {.name = "no interval, 181 s", .station = observed(181, 18, std::nullopt), .stale = true},
        {.name = "17 positions, 181 s", .station = observed(181, 17), .stale = true},
        {.name = "17 positions, 180 s", .station = observed(180, 17), .stale = false},
        {.name = "200 s in the future", .station = observed(-200), .stale = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.station.stale(kNow), c.stale);
    }
}

TEST(WeatherStation, StaleWithoutArgumentReadsTheWallClock) {
    WeatherStation station = observed(0);
    // Only observationTime moves; position 0 still holds kNow, so a fresh result must come from
    // observationTime.
    station.observationTime = currentTime() - 10;
    EXPECT_FALSE(station.stale());
    station.observationTime = currentTime() - 1000;
    EXPECT_TRUE(station.stale());
}

}  // namespace
}  // namespace skerrow
