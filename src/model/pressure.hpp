// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace skerrow {

// Station pressure reduced to mean sea level, in hPa, from the station pressure (hPa), the
// air temperature at the station (°C) and the station's elevation (m above sea level).
//
// The hypsometric reduction through a column whose temperature falls with height at the
// standard lapse rate of the ICAO / WMO standard atmosphere (L = 0.0065 K/m), with the
// station's own temperature at its top:
//
//     p0 = p · (1 − L·h / (T + L·h + 273.15)) ^ (−g·M / (R·L))
//
// g = 9.80665 m/s², M = 0.0289644 kg/mol, R = 8.31432 J/(mol·K), so the exponent is
// −5.25588 (ICAO Doc 7488, Manual of the ICAO Standard Atmosphere; the same constants as the
// U.S. Standard Atmosphere 1976). For the standard
// atmosphere itself it returns 1013.25 hPa at every height. nullopt for a missing input, a
// pressure that is not positive or an elevation outside −500...9000 m.
std::optional<double> seaLevelPressure(std::optional<double> stationHectopascals,
                                       std::optional<double> celsius, std::optional<double> elevationMetres);

// The WMO characteristic of a 3-hour pressure change (WMO No. 306, code table 0200 words):
// steady below 0.1 hPa; slowly 0.1 to 1.5; plain rising or falling 1.6 to 3.5; quickly 3.6
// to 6.0; very rapidly above 6.0. The change is first rounded to 0.1 hPa, as reported.
enum class PressureTendency {
    Steady, RisingSlowly, Rising, RisingQuickly, RisingVeryRapidly,
    FallingSlowly, Falling, FallingQuickly, FallingVeryRapidly,
};

PressureTendency pressureTendency(double changeHectopascals);
// "Steady", "Rising slowly", "Rising", "Rising quickly", "Rising very rapidly", "Falling ...".
std::string_view tendencyText(PressureTendency tendency);

}  // namespace skerrow
