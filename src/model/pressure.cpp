// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pressure.hpp"

#include <cmath>

namespace skerrow {

namespace {

constexpr double kLapseRate = 0.0065;          // K/m
constexpr double kGravity = 9.80665;           // m/s²
constexpr double kMolarMass = 0.0289644;       // kg/mol, dry air
constexpr double kGasConstant = 8.31432;       // J/(mol·K), the value the standard atmosphere uses
constexpr double kZeroCelsius = 273.15;        // K
constexpr double kLowestElevation = -500.0;    // m
constexpr double kHighestElevation = 9000.0;   // m

}  // namespace

std::optional<double> seaLevelPressure(std::optional<double> stationHectopascals,
                                       std::optional<double> celsius, std::optional<double> elevationMetres) {
    if (!stationHectopascals || !celsius || !elevationMetres || !(*stationHectopascals > 0) ||
        !std::isfinite(*stationHectopascals) || !std::isfinite(*celsius) ||
        !(*elevationMetres >= kLowestElevation && *elevationMetres <= kHighestElevation)) {
        return std::nullopt;
    }
    const double lh = kLapseRate * *elevationMetres;
    const double seaLevelKelvin = *celsius + lh + kZeroCelsius;
    if (!(seaLevelKelvin > lh)) {
        return std::nullopt;  // colder than any air the reduction can describe
    }
    const double exponent = kGravity * kMolarMass / (kGasConstant * kLapseRate);
    return *stationHectopascals * std::pow(1.0 - lh / seaLevelKelvin, -exponent);
}

PressureTendency pressureTendency(double changeHectopascals) {
    const double tenths = std::round(std::fabs(changeHectopascals) * 10.0);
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
    switch (tendency) {
        case PressureTendency::Steady: return "Steady";
        case PressureTendency::RisingSlowly: return "Rising slowly";
        case PressureTendency::Rising: return "Rising";
        case PressureTendency::RisingQuickly: return "Rising quickly";
        case PressureTendency::RisingVeryRapidly: return "Rising very rapidly";
        case PressureTendency::FallingSlowly: return "Falling slowly";
        case PressureTendency::Falling: return "Falling";
        case PressureTendency::FallingQuickly: return "Falling quickly";
        case PressureTendency::FallingVeryRapidly: return "Falling very rapidly";
    }
    return "Steady";
}

}  // namespace skerrow
