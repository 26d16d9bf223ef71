// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skerrow {

// Display texts of readings. Inputs are in the hub's metric units (°C, m/s, km, mm,
// degrees); a missing input gives the em dash "—" alone. Numbers have a fixed count of
// decimals and are correctly rounded from the exact double (as printf's "%.*f" in the C
// locale, a leading "-" kept on a negative that rounds to zero), then written in
// NumberForm::current(): "." and "-" unless the application set the locale's form.
namespace units {

inline constexpr std::string_view kMissing = "—";

// `value` with `decimals` digits after the point (0 to 40; others are clamped), in the C
// form in every locale: for saved settings, tags and whatever else a program reads.
std::string fixed(double value, int decimals);
// The same in NumberForm::current(), for texts the user reads: "-3,5" in German.
std::string shown(double value, int decimals);

std::string temperature(std::optional<double> celsius, int decimals, bool fahrenheit);
std::string number(std::optional<double> value, std::string_view unit, int decimals = 1,
                   double factor = 1.0);
std::string wind(std::optional<double> metresPerSecond, bool imperial);
std::string distance(std::optional<double> kilometres, bool imperial);
std::string rain(std::optional<double> millimetres, bool imperial);
// Compass point, " · ", whole degrees, "°": "SW · 225°". "—" outside 0...360 or for NaN.
std::string direction(std::optional<double> degrees);

}  // namespace units
}  // namespace skerrow
