// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pressure.hpp"

#include <cmath>

#include "model/translate.hpp"

namespace skerrow {

namespace {

// Used twice in the reduction, for the warming down to sea level and in the exponent, so changing
// it shifts both.
constexpr double kLapseRate = 0.0065;          // K/m
constexpr double kGravity = 9.80665;           // m/s²
constexpr double kMolarMass = 0.0289644;       // kg/mol, dry air
constexpr double kGasConstant = 8.31432;       // J/(mol·K), the value the standard atmosphere uses
constexpr double kZeroCelsius = 273.15;        // K
// Both ends are accepted, which keeps the temperature correction between −3.25 K and 58.5 K.
constexpr double kLowestElevation = -500.0;    // m
constexpr double kHighestElevation = 9000.0;   // m

}  // namespace

std::optional<double> seaLevelPressure(std::optional<double> stationHectopascals,
                                       std::optional<double> celsius, std::optional<double> elevationMetres) {
    // The negated comparisons also refuse NaN, which fails every ordering test. An infinite
    // elevation falls outside the range, so only pressure and temperature need isfinite().
    if (!stationHectopascals || !celsius || !elevationMetres || !(*stationHectopascals > 0) ||
        !std::isfinite(*stationHectopascals) || !std::isfinite(*celsius) ||
        !(*elevationMetres >= kLowestElevation && *elevationMetres <= kHighestElevation)) {
        return std::nullopt;
    }
    // Warming from the station down to sea level in kelvin, negative for a station below it: 500 m
    // gives 3.25.
    const double lh = kLapseRate * *elevationMetres;
    // At 500 m and 11.75 °C this is 11.75 + 3.25 + 273.15 = 288.15 K.
    const double seaLevelKelvin = *celsius + lh + kZeroCelsius;
    // Amounts to asking that the station's own temperature lie above absolute zero.
    if (!(seaLevelKelvin > lh)) {
        return std::nullopt;  // colder than any air the reduction can describe
    }
    const double exponent = kGravity * kMolarMass / (kGasConstant * kLapseRate);
    // The base is station temperature over sea-level temperature, both in kelvin. For 954.61 hPa
    // in the example above it is 0.98872, and the negative power makes that a factor of 1.06143,
    // giving 1013.25 hPa.
    return *stationHectopascals * std::pow(1.0 - lh / seaLevelKelvin, -exponent);
}

PressureTendency pressureTendency(double changeHectopascals) {
    // Whole tenths let the class limits be compared as integers, without gaps between classes:
    // 1.54 becomes 15 and stays slow, 1.56 becomes 16 and does not.
    const double tenths = std::round(std::fabs(changeHectopascals) * 10.0);
    // Taken from the unrounded change; zero counts as not rising, but returns as steady before
    // this is read.
    const bool rising = changeHectopascals > 0;
    if (tenths < 1) {
        return PressureTendency::Steady;
    }
    if (tenths <= 15) {
        return rising ? PressureTendency::RisingSlowly : PressureTendency::FallingSlowly;
    }
    if (tenths <= 35) {
        return rising ? PressureTendency::Rising : PressureTendency::Falling;
    }
    if (tenths <= 60) {
        return rising ? PressureTendency::RisingQuickly : PressureTendency::FallingQuickly;
    }
    return rising ? PressureTendency::RisingVeryRapidly : PressureTendency::FallingVeryRapidly;
}

std::string_view tendencyText(PressureTendency tendency) {
    // No default label, so a compiler can warn when a new enumerator has no text here.
    switch (tendency) {
        case PressureTendency::Steady:
            return SKERROW_TR_NOOP3("Readings", "Steady", "pressure tendency");
        case PressureTendency::RisingSlowly:
            return SKERROW_TR_NOOP3("Readings", "Rising slowly", "pressure tendency");
        case PressureTendency::Rising:
            return SKERROW_TR_NOOP3("Readings", "Rising", "pressure tendency");
        case PressureTendency::RisingQuickly:
            return SKERROW_TR_NOOP3("Readings", "Rising quickly", "pressure tendency");
        case PressureTendency::RisingVeryRapidly:
            return SKERROW_TR_NOOP3("Readings", "Rising very rapidly", "pressure tendency");
        case PressureTendency::FallingSlowly:
            return SKERROW_TR_NOOP3("Readings", "Falling slowly", "pressure tendency");
        case PressureTendency::Falling:
            return SKERROW_TR_NOOP3("Readings", "Falling", "pressure tendency");
        case PressureTendency::FallingQuickly:
            return SKERROW_TR_NOOP3("Readings", "Falling quickly", "pressure tendency");
        case PressureTendency::FallingVeryRapidly:
            return SKERROW_TR_NOOP3("Readings", "Falling very rapidly", "pressure tendency");
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return SKERROW_TR_NOOP3("Readings", "Steady", "pressure tendency");
}

}  // namespace skerrow
