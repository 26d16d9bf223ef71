// SPDX-License-Identifier: GPL-3.0-or-later
// Derived readings against the published tables they come from.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "model/feels_like.hpp"
#include "model/pressure.hpp"
#include "model/unit_choices.hpp"

namespace skerrow {
namespace {

// NWS heat index chart (NOAA/NWS "Heat Index" table, temperature °F against relative
// humidity %), cells where neither adjustment applies; the chart prints whole degrees.
TEST(HeatIndex, MatchesTheNwsChart) {
    // The chart value is a long because lround returns one, so the comparison is between equal
    // types.
    struct Cell {
        double t, rh;
        long chart;
    };
    const Cell cells[] = {
        {80, 40, 80},  {80, 50, 81},  {80, 60, 82},  {80, 70, 83},  {80, 80, 84},
        {90, 40, 91},  {90, 50, 95},  {90, 60, 100}, {90, 70, 106}, {90, 80, 113},
        {100, 40, 109}, {100, 50, 118}, {100, 60, 129}, {110, 40, 136},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.t) + " °F, " + std::to_string(c.rh) + " %");
        // Rounding to whole degrees lets the formula differ from the chart by up to half a degree.
        EXPECT_EQ(std::lround(heatIndexF(c.t, c.rh)), c.chart);
    }
}

// The NWS procedure (WPC "The Heat Index Equation"): the simple form below 80 °F, and the
// two adjustments of the regression at low and at high humidity.
TEST(HeatIndex, UsesTheSimpleFormAndTheAdjustmentsOfTheNwsProcedure) {
    // The 2 is 70 - 68, the excess over the formula's base temperature. The sum 70 + 61 + 2.4 +
    // 4.7 is 138.1, and half of it is 69.05.
    EXPECT_DOUBLE_EQ(heatIndexF(70, 50), 0.5 * (70 + 61 + 2 * 1.2 + 50 * 0.094));
    // RH 10 % at 100 °F: the regression less ((13 − 10) / 4) · √((17 − 5) / 17).
    EXPECT_NEAR(heatIndexF(100, 10), 94.75 - 0.75 * std::sqrt(12.0 / 17.0), 0.01);
    // RH 90 % at 80 °F: the regression plus ((90 − 85) / 10) · ((87 − 80) / 5).
    EXPECT_NEAR(heatIndexF(80, 90), 85.64 + 0.7, 0.01);
}

// NWS / Environment Canada wind chill chart (2001), °F against wind in mph.
TEST(WindChill, MatchesThe2001Chart) {
    // Temperature and wind are in the chart's own units, so no conversion error enters the
    // comparison.
    struct Cell {
        double t, mph;
        long chart;
    };
    const Cell cells[] = {
        {40, 5, 36},   {40, 30, 28},  {30, 10, 21},  {20, 20, 4},    {0, 15, -19},
        {0, 60, -33},  {-10, 20, -35}, {-20, 60, -62}, {-45, 60, -98}, {-45, 5, -63},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.t) + " °F, " + std::to_string(c.mph) + " mph");
        // Negative results round to the nearest degree as well: 0 °F in 15 mph gives about -19.4,
        // which the chart prints as -19.
        EXPECT_EQ(std::lround(windChillF(c.t, c.mph)), c.chart);
    }
}

TEST(FeelsLike, ChoosesTheModelByTemperatureAndWind) {
    struct Case {
        const char* name;
        // Each reading may be missing on its own. Without humidity or wind the air temperature is
        // used, but without a temperature there is no result at all.
        std::optional<double> celsius, humidity, wind;
        std::optional<FeelsLikeModel> model;
    };
    // Metres per second in one mile per hour, about 0.447, because feelsLike takes the wind in m/s
    // while the limits are known in mph.
    const double mph = 1 / 2.2369362921;
    // Several rows sit on a limit. 26.6667 °C is a hair above 80 °F, so rounding cannot push it
    // below, and 10 °C is exactly 50 °F, where wind chill still applies. A wind of 3 mph does not
    // yet count as wind.
    const Case cases[] = {
        {"hot and humid", 32.2, 70, 1.0, FeelsLikeModel::HeatIndex},
        {"80 °F is hot", 26.6667, 50, 0.0, FeelsLikeModel::HeatIndex},
        {"hot without humidity", 32.2, std::nullopt, 1.0, FeelsLikeModel::Air},
        {"cold and windy", -5.0, 80, 20 * mph, FeelsLikeModel::WindChill},
        {"50 °F with wind", 10.0, 80, 10 * mph, FeelsLikeModel::WindChill},
        {"cold, 3 mph is calm", -5.0, 80, 3 * mph, FeelsLikeModel::Air},
        {"cold without wind reading", -5.0, 80, std::nullopt, FeelsLikeModel::Air},
        {"mild", 18.0, 60, 8.0, FeelsLikeModel::Air},
        {"no temperature", std::nullopt, 60, 8.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto feels = feelsLike(c.celsius, c.humidity, c.wind);
        // Stops the test if only one side has a value, so both can be dereferenced below.
        ASSERT_EQ(feels.has_value(), c.model.has_value());
        if (feels) {
            EXPECT_EQ(feels->model, *c.model);
        }
    }
    // 90 °F at 70 %: the chart's 106 °F, in °C.
    EXPECT_NEAR(feelsLike(32.2222, 70, 0.0)->celsius, (106 - 32) * 5.0 / 9.0, 0.3);
    // 0 °F in 15 mph: the chart's −19 °F.
    EXPECT_NEAR(feelsLike(-17.7778, 50, 15 * mph)->celsius, (-19.4 - 32) * 5.0 / 9.0, 0.05);
}

// ICAO standard atmosphere (Doc 7488): pressure and temperature at heights above sea level.
// Reducing them must give back the standard 1013.25 hPa.
TEST(SeaLevelPressure, ReducesTheStandardAtmosphereToItsSeaLevelValue) {
    // Height of the station, with the pressure and air temperature measured there.
    struct Level {
        double metres, hectopascals, celsius;
    };
    // The temperature falls by 6.5 °C per 1000 m: 15.0 at sea level, 8.5 at 1000 m and -4.5 at
    // 3000 m. The row at 0 m checks that a station at sea level keeps its own reading.
    const Level levels[] = {{0, 1013.25, 15.0},    {500, 954.61, 11.75}, {1000, 898.75, 8.5},
                            {1500, 845.56, 5.25},  {2000, 794.95, 2.0},  {3000, 701.08, -4.5}};
    for (const Level& l : levels) {
        SCOPED_TRACE(l.metres);
        EXPECT_NEAR(*seaLevelPressure(l.hectopascals, l.celsius, l.metres), 1013.25, 0.1);
    }
    // A warmer column weighs less, so the same station reading reduces to less.
    EXPECT_LT(*seaLevelPressure(898.75, 25.0, 1000), *seaLevelPressure(898.75, 8.5, 1000));
    // No height, no pressure, zero pressure or a height of 12000 m gives an empty result and not a
    // misleading number.
    EXPECT_FALSE(seaLevelPressure(898.75, 8.5, std::nullopt));
    EXPECT_FALSE(seaLevelPressure(std::nullopt, 8.5, 1000));
    EXPECT_FALSE(seaLevelPressure(0.0, 8.5, 1000));
    EXPECT_FALSE(seaLevelPressure(898.75, 8.5, 12000));
}

// WMO No. 306 pressure characteristic over 3 hours, at the edges of each class.
TEST(PressureTendency, FollowsTheWmoClassesAtTheirEdges) {
    struct Case {
        double change;
        const char* text;
    };
    // Each class is tested at its last tenth and at the first tenth of the next, such as 1.5 and
    // 1.6. 1.54 still belongs with 1.5 and 0.04 with 0.0. Falling changes use the same limits with
    // the sign reversed.
    const Case cases[] = {
        {0.0, "Steady"},          {0.04, "Steady"},          {-0.04, "Steady"},
        {0.1, "Rising slowly"},   {1.5, "Rising slowly"},    {1.54, "Rising slowly"},
        {1.6, "Rising"},          {3.5, "Rising"},           {3.6, "Rising quickly"},
        {6.0, "Rising quickly"},  {6.1, "Rising very rapidly"}, {-0.1, "Falling slowly"},
        {-1.5, "Falling slowly"}, {-1.6, "Falling"},         {-3.5, "Falling"},
        {-3.6, "Falling quickly"}, {-6.0, "Falling quickly"}, {-6.1, "Falling very rapidly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The change is first put into a class and the class then turned into text, so a wrong
        // limit and a wrong wording both fail here.
        EXPECT_EQ(tendencyText(pressureTendency(c.change)), c.text);
    }
}

// WMO Beaufort scale (WMO No. 8, and the Met Office's table): each force at its lower and
// upper limit in m/s.
TEST(Beaufort, FollowsTheWmoLimits) {
    // The row number is the Beaufort force. Force 12 has no upper limit, so 60.0 is just a speed
    // well above its start.
    const double limits[13][2] = {{0.0, 0.2},   {0.3, 1.5},   {1.6, 3.3},   {3.4, 5.4},  {5.5, 7.9},
                                  {8.0, 10.7},  {10.8, 13.8}, {13.9, 17.1}, {17.2, 20.7}, {20.8, 24.4},
                                  {24.5, 28.4}, {28.5, 32.6}, {32.7, 60.0}};
    for (int force = 0; force <= 12; ++force) {
        SCOPED_TRACE(force);
        EXPECT_EQ(beaufortForce(limits[force][0]), force);
        EXPECT_EQ(beaufortForce(limits[force][1]), force);
    }
    // The table leaves gaps between its rows, here from 5.4 to 5.5. The speed is judged by its
    // nearest tenth, so the force changes halfway, at 5.45.
    EXPECT_EQ(beaufortForce(5.449), 3);  // 5.4 as the table is written
    EXPECT_EQ(beaufortForce(5.45), 4);
    // A negative speed or one that is not a number has no force, which is different from force 0
    // for calm air.
    EXPECT_FALSE(beaufortForce(-1.0));
    EXPECT_FALSE(beaufortForce(std::nan("")));
}

TEST(UnitTexts, EachChoiceHasItsUnitAndDigits) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // The inputs are in m/s, hPa, mm and km whatever unit is chosen, so each row checks the factor
    // and the number of decimals together: 3.0 m/s times 2.237 is 6.71, shown as 6.7 mph. 6.0 m/s
    // lies between 5.5 and 7.9, hence force 4. A missing value gives a dash without a unit.
    const Case cases[] = {
        {units::wind(3.0, WindUnit::Mph), "6.7 mph"},
        {units::wind(3.0, WindUnit::KilometresPerHour), "10.8 km/h"},
        {units::wind(3.0, WindUnit::MetresPerSecond), "3.0 m/s"},
        {units::wind(3.0, WindUnit::Knots), "5.8 kn"},
        {units::wind(6.0, WindUnit::Beaufort), "4 Bft · Moderate breeze"},
        {units::wind(0.0, WindUnit::Beaufort), "0 Bft · Calm"},
        {units::wind(40.0, WindUnit::Beaufort), "12 Bft · Hurricane"},
        {units::wind(std::nullopt, WindUnit::Beaufort), "—"},
        {units::pressure(1024.8, PressureUnit::InchesOfMercury), "30.26 inHg"},
        {units::pressure(1024.8, PressureUnit::Hectopascals), "1024.8 hPa"},
        {units::pressure(1024.8, PressureUnit::MillimetresOfMercury), "768.7 mmHg"},
        {units::pressure(1024.8, PressureUnit::Kilopascals), "102.48 kPa"},
        {units::pressure(std::nullopt, PressureUnit::Kilopascals), "—"},
        {units::rain(1.27, RainUnit::Inches), "0.050 in"},
        {units::rain(1.27, RainUnit::Millimetres), "1.27 mm"},
        {units::distance(10.0, DistanceUnit::Miles), "6.2 mi"},
        {units::distance(10.0, DistanceUnit::Kilometres), "10.0 km"},
    };
    for (const Case& c : cases) {
        // The left side is a std::string, so the characters are compared and not two pointers.
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(UnitChoices, NamesReadBackAndOthersAreRefused) {
    // Runs over the list of units itself, so a unit added there is checked too and must have a
    // name that reads back to it.
    for (const WindUnit unit : windUnits()) {
        EXPECT_EQ(windUnitNamed(unitName(unit)), unit);
    }
    for (const PressureUnit unit : pressureUnits()) {
        EXPECT_EQ(pressureUnitNamed(unitName(unit)), unit);
    }
    EXPECT_EQ(rainUnitNamed("mm"), RainUnit::Millimetres);
    EXPECT_EQ(distanceUnitNamed("mi"), DistanceUnit::Miles);
    // Names must match in letter case, and an empty name stands for no unit.
    EXPECT_FALSE(windUnitNamed("MPH"));
    EXPECT_FALSE(pressureUnitNamed(""));
}

TEST(UnitChoices, FlagsImplyTheirUnitsAndTheBritishMix) {
    // The measurement system is left to its default here; the two flags alone are enough for the
    // American units.
    const UnitChoices us = UnitChoices::implied(true, true);
    EXPECT_EQ(us.wind, WindUnit::Mph);
    EXPECT_EQ(us.pressure, PressureUnit::InchesOfMercury);
    EXPECT_EQ(us.rain, RainUnit::Inches);
    EXPECT_EQ(us.distance, DistanceUnit::Miles);
    const UnitChoices metric = UnitChoices::implied(false, false, MeasurementSystem::Metric);
    EXPECT_EQ(metric.wind, WindUnit::MetresPerSecond);
    EXPECT_EQ(metric.pressure, PressureUnit::Hectopascals);
    EXPECT_EQ(metric.rain, RainUnit::Millimetres);
    EXPECT_EQ(metric.distance, DistanceUnit::Kilometres);
    // Differs from the American set although the second flag is the same: wind and distance use
    // miles while pressure and rain stay metric.
    const UnitChoices uk = UnitChoices::implied(false, true, MeasurementSystem::UK);
    EXPECT_EQ(uk.wind, WindUnit::Mph);
    EXPECT_EQ(uk.distance, DistanceUnit::Miles);
    EXPECT_EQ(uk.pressure, PressureUnit::Hectopascals);
    EXPECT_EQ(uk.rain, RainUnit::Millimetres);
}

TEST(ElevationEntry, ReadsMetresAndFeet) {
    struct Case {
        const char* typed;
        DistanceUnit unit;
        ElevationEntry::Kind kind;
        // Stays 0 when the entry is empty or invalid, so the kind has to be looked at first to
        // tell that from a real height of 0.
        double metres;
    };
    // A bare number follows the chosen unit, with miles meaning feet: 1000 becomes 304.8 m. A
    // typed m or ft overrides that choice. Spaces around the entry are ignored and a comma works
    // as the decimal sign. Blank input is Empty, not Invalid, while "inf" is refused although
    // number parsers often accept it.
    const Case cases[] = {
        {"350", DistanceUnit::Kilometres, ElevationEntry::Kind::Metres, 350},
        {" 350 m ", DistanceUnit::Miles, ElevationEntry::Kind::Metres, 350},
        {"1000", DistanceUnit::Miles, ElevationEntry::Kind::Metres, 304.8},
        {"1000ft", DistanceUnit::Kilometres, ElevationEntry::Kind::Metres, 304.8},
        {"12,5", DistanceUnit::Kilometres, ElevationEntry::Kind::Metres, 12.5},
        {"-20", DistanceUnit::Kilometres, ElevationEntry::Kind::Metres, -20},
        {"", DistanceUnit::Kilometres, ElevationEntry::Kind::Empty, 0},
        {"  ", DistanceUnit::Kilometres, ElevationEntry::Kind::Empty, 0},
        {"high", DistanceUnit::Kilometres, ElevationEntry::Kind::Invalid, 0},
        {"350 yd", DistanceUnit::Kilometres, ElevationEntry::Kind::Invalid, 0},
        {"inf", DistanceUnit::Kilometres, ElevationEntry::Kind::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ElevationEntry entry = parseElevation(c.typed, c.unit);
        EXPECT_EQ(entry.kind, c.kind);
        // The tolerance only absorbs floating-point error from the conversion of feet.
        EXPECT_NEAR(entry.metres, c.metres, 1e-9);
    }
    // The way back from metres: 304.8 / 0.3048 is 1000, shown in feet when the distance unit is
    // miles.
    EXPECT_EQ(elevationText(304.8, DistanceUnit::Miles), "1000 ft");
    EXPECT_EQ(elevationText(350, DistanceUnit::Kilometres), "350 m");
}

}  // namespace
}  // namespace skerrow
