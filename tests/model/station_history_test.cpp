// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/station_history.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Fills a station's history with made-up observations and strikes and checks what is worked out
// from it: extremes, rain, lightning and pressure tendency. Samples are kept by the minute, so
// readings within one minute share a sample, and the oldest go when the ring is full. The times
// are offsets from this start, and because it lies on a minute, whole multiples of kMinute each
// fall in a new sample.
constexpr TimePoint kStart = 1'700'000'040.0;  // on a minute
constexpr double kMinute = 60.0;

// An observation row with the given temperature, station pressure, rain of the minute and
// strike count and distance; other positions missing.
Numbers observation(std::optional<double> celsius, std::optional<double> hectopascals = std::nullopt,
                    double rain = 0, double strikes = 0, double strikeKm = 0) {
    // All 18 positions start out missing. Temperature and pressure may stay so, while rain and
    // strikes default to a real zero.
    Numbers row(18);
    row[6] = hectopascals;
    row[7] = celsius;
    row[12] = rain;
    row[14] = strikeKm;
    row[15] = strikes;
    return row;
}

TEST(StationHistory, KeepsOneSampleAMinuteFor24Hours) {
    StationHistory history;
    history.recordObservation(kStart, observation(10.0));
    history.recordObservation(kStart + 30, observation(11.0));  // same minute: the latest wins
    ASSERT_EQ(history.size(), 1U);
    EXPECT_EQ(history.at(0).temperature, 11.0F);
    // Minutes 0 to 1999 make 2000 samples, more than the ring holds.
    for (int minute = 1; minute < 2000; ++minute) {
        history.recordObservation(kStart + minute * kMinute, observation(minute));
    }
    ASSERT_EQ(history.size(), StationHistory::kCapacity);
    // Each temperature equals its minute, so the oldest one kept tells how many were dropped: with
    // 1440 minutes in a day, minutes 560 to 1999 remain.
    EXPECT_EQ(history.at(0).temperature, 2000.0F - StationHistory::kCapacity);
    EXPECT_EQ(history.at(history.size() - 1).temperature, 1999.0F);
    // Reserved once: the ring never holds more than a day of samples.
    EXPECT_EQ(history.footprint(), StationHistory::kCapacity * sizeof(StationHistory::Sample));
}

TEST(StationHistory, ExtremesSinceAGivenTimeWithTheirTimes) {
    StationHistory history;
    const double temperatures[] = {5.0, 3.0, 8.5, 3.0, 7.0};
    for (int i = 0; i < 5; ++i) {
        history.recordObservation(kStart + i * kMinute, observation(temperatures[i]));
    }
    // A sample without a temperature must not count as a low of zero.
    history.recordObservation(kStart + 5 * kMinute, observation(std::nullopt));
    auto extremes = history.temperatureExtremes(kStart);
    ASSERT_TRUE(extremes);
    EXPECT_EQ(extremes->low.celsius, 3.0);
    EXPECT_EQ(extremes->low.time, kStart + kMinute);  // the first of two equal lows
    EXPECT_EQ(extremes->high.celsius, 8.5);
    EXPECT_EQ(extremes->high.time, kStart + 2 * kMinute);
    // From minute 3 on, only 3.0 and 7.0 are left, so the 8.5 of minute 2 no longer counts.
    extremes = history.temperatureExtremes(kStart + 3 * kMinute);
    EXPECT_EQ(extremes->high.celsius, 7.0);
    // With no sample in the range there is no result at all.
    EXPECT_FALSE(history.temperatureExtremes(kStart + 10 * kMinute));
}

TEST(StationHistory, RainIsSummedSinceTheFirstObservationKept) {
    StationHistory history;
    EXPECT_FALSE(history.rainSince());
    history.recordStrike(kStart - kMinute, 10);  // not an observation: no rain figure from it
    history.recordObservation(kStart, observation(10, 1000, 0.25));
    history.recordObservation(kStart + kMinute, observation(10, 1000, 0.5));
    history.recordObservation(kStart + 2 * kMinute, observation(10, 1000, 0));
    const auto rain = history.rainSince();
    ASSERT_TRUE(rain);
    EXPECT_DOUBLE_EQ(rain->millimetres, 0.75);
    EXPECT_EQ(rain->since, kStart);
}

TEST(StationHistory, LightningCountsNearestAndTrend) {
    StationHistory history;
    const TimePoint now = kStart + 4 * 3600.0;
    // This strike is the nearest of all at 2 km, so it would show up in nearestKm if it were not
    // left out.
    history.recordStrike(now - 3.5 * 3600, 2);   // too old
    history.recordStrike(now - 2 * 3600, 12);
    // The observation of that minute counts the same strike: counted once.
    history.recordObservation(now - 2 * 3600 + 5, observation(10, 1000, 0, 1, 12));
    // The three strikes are a second apart and share one minute, so they must add up there rather
    // than replace each other.
    for (int i = 0; i < 3; ++i) {
        history.recordStrike(now - 25 * kMinute + i, 30);  // first quarter hour: far
    }
    for (int i = 0; i < 3; ++i) {
        history.recordStrike(now - 5 * kMinute + i, 14);  // second: nearer
    }
    auto summary = history.lightning(now);
    // The last hour has 3 + 3 strikes. Three hours add the one at 12 km, which is also the
    // nearest.
    EXPECT_EQ(summary.lastHour, 6U);
    EXPECT_EQ(summary.lastThreeHours, 7U);
    EXPECT_EQ(summary.nearestKm, 12.0);
    EXPECT_EQ(summary.trend, StationHistory::StormTrend::Approaching);

    StationHistory away;
    // Here the strikes come from observations alone, as a count and a distance: 4 at 8 km, then 2
    // at 20 km.
    away.recordObservation(now - 20 * kMinute, observation(10, 1000, 0, 4, 8));
    away.recordObservation(now - 2 * kMinute, observation(10, 1000, 0, 2, 20));
    EXPECT_EQ(away.lightning(now).trend, StationHistory::StormTrend::MovingAway);
    EXPECT_EQ(away.lightning(now).lastHour, 6U);

    StationHistory steady;
    steady.recordStrike(now - 20 * kMinute, 10);
    // A change from 10 to 12 km is too small to count as moving away.
    steady.recordStrike(now - 2 * kMinute, 12);
    EXPECT_EQ(steady.lightning(now).trend, StationHistory::StormTrend::Steady);

    StationHistory lone;
    lone.recordStrike(now - 2 * kMinute, 12);
    EXPECT_FALSE(lone.lightning(now).trend);  // needs strikes in both quarter hours
    EXPECT_EQ(StationHistory().lightning(now).lastThreeHours, 0U);
}

TEST(StationHistory, PressureTendencyWaitsForThreeHours) {
    StationHistory history;
    EXPECT_FALSE(history.pressureTendency());
    // The readings run from minute 0 to minute 179, one minute short of three hours.
    for (int minute = 0; minute < 180; ++minute) {
        history.recordObservation(kStart + minute * kMinute, observation(10, 1000.0 + minute * 0.01));
    }
    auto tendency = history.pressureTendency();
    ASSERT_TRUE(tendency);
    // A tendency without a change means that readings exist but do not reach back far enough. It
    // then says when they will.
    EXPECT_FALSE(tendency->change);
    EXPECT_EQ(tendency->readyAt, kStart + 3 * 3600.0);
    // Minute 180 completes the three hours, and the change is 1001.8 - 1000 = 1.8.
    history.recordObservation(kStart + 180 * kMinute, observation(10, 1001.8));
    tendency = history.pressureTendency();
    ASSERT_TRUE(tendency->change);
    EXPECT_NEAR(*tendency->change, 1.8, 1e-4);
}

TEST(StationHistory, PressureTendencyStartsOverAfterAGap) {
    StationHistory history;
    history.recordObservation(kStart, observation(10, 1000));
    history.recordObservation(kStart + 5 * 3600.0, observation(10, 1003));
    const auto tendency = history.pressureTendency();
    ASSERT_TRUE(tendency);
    EXPECT_FALSE(tendency->change);  // nothing from about 3 hours before the latest
    // The wait starts again at the reading after the gap, 5 hours in, and ends 3 hours later.
    EXPECT_EQ(tendency->readyAt, kStart + 8 * 3600.0);
}

}  // namespace
}  // namespace skerrow
