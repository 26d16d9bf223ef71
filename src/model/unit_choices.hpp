// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/measurement_system.hpp"

namespace skerrow {

// The unit of each quantity shown. The two flags `fahrenheit` and `imperial` imply a unit
// for each; a quantity the user set on its own keeps its choice whatever the flags say.
enum class WindUnit { Mph, KilometresPerHour, MetresPerSecond, Knots, Beaufort };
enum class PressureUnit { InchesOfMercury, Hectopascals, MillimetresOfMercury, Kilopascals };
enum class RainUnit { Inches, Millimetres };
enum class DistanceUnit { Miles, Kilometres };

struct UnitChoices {
    bool fahrenheit = true;
    WindUnit wind = WindUnit::Mph;
    PressureUnit pressure = PressureUnit::InchesOfMercury;
    RainUnit rain = RainUnit::Inches;
    DistanceUnit distance = DistanceUnit::Miles;
    int trayDecimals = 0;  // 0 or 1

    // What `imperial` implies in a locale of `system`. Under `UK`, rain stays in millimetres
    // and pressure in hectopascals, as British forecasts give them.
    static UnitChoices implied(bool fahrenheit, bool imperial,
                               MeasurementSystem system = MeasurementSystem::US);

    bool operator==(const UnitChoices&) const = default;
};

// Saved names of the choices ("mph", "km/h", "m/s", "kn", "Bft"; "inHg", "hPa", "mmHg",
// "kPa"; "in", "mm"; "mi", "km") and their reading back; nullopt for any other text.
std::string_view unitName(WindUnit unit);
std::string_view unitName(PressureUnit unit);
std::string_view unitName(RainUnit unit);
std::string_view unitName(DistanceUnit unit);
std::optional<WindUnit> windUnitNamed(std::string_view name);
std::optional<PressureUnit> pressureUnitNamed(std::string_view name);
std::optional<RainUnit> rainUnitNamed(std::string_view name);
std::optional<DistanceUnit> distanceUnitNamed(std::string_view name);

// Every choice of a quantity, in the order a picker lists them.
const std::vector<WindUnit>& windUnits();
const std::vector<PressureUnit>& pressureUnits();

// The Beaufort force (0 to 12) of a 10-minute mean wind at 10 m, by the WMO scale's upper
// limits in m/s (0.2, 1.5, 3.3, 5.4, 7.9, 10.7, 13.8, 17.1, 20.7, 24.4, 28.4, 32.6), the
// speed first rounded to 0.1 m/s as the scale's table is written. Negative or NaN: nullopt.
std::optional<int> beaufortForce(double metresPerSecond);
// "Calm", "Light air", ... "Hurricane" (WMO names), for forces 0 to 12.
std::string_view beaufortName(int force);

// A station elevation as the user typed it: a number, "," or "." as the decimal mark, then
// optionally "m" or "ft" (without one, feet when distances are in miles, metres otherwise).
// The number may also be in NumberForm::current() (its minus sign, its separators).
// `Empty` for blank text, `Invalid` for anything else that is not such a number.
struct ElevationEntry {
    enum class Kind { Metres, Empty, Invalid } kind = Kind::Empty;
    double metres = 0;
};
ElevationEntry parseElevation(std::string_view text, DistanceUnit unit);
// The elevation as the entry shows it: "350 m", or "1148 ft" when distances are in miles;
// in NumberForm::current() without grouping, so that it reads back the same.
std::string elevationText(double metres, DistanceUnit unit);

namespace units {

// Texts in a chosen unit; inputs in the hub's units (m/s, hPa, mm, km); "—" when missing.
// mph, km/h, m/s, kn: 1 decimal; Beaufort: "4 Bft · Moderate breeze".
std::string wind(std::optional<double> metresPerSecond, WindUnit unit);
// inHg: 2 decimals; hPa, mmHg: 1; kPa: 2.
std::string pressure(std::optional<double> hectopascals, PressureUnit unit);
// in: 3 decimals; mm: 2.
std::string rain(std::optional<double> millimetres, RainUnit unit);
// mi, km: 1 decimal.
std::string distance(std::optional<double> kilometres, DistanceUnit unit);

}  // namespace units
}  // namespace skerrow
