// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/units.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/translate.hpp"
#include "platform/number_form.hpp"

namespace skerrow::units {

namespace {

// Turns metric readings into display text, with no state of its own beyond the number form it
// reads on each call. Wind, distance, rain and plain numbers pass through one helper that checks
// for a missing value, scales, formats and appends the unit. Temperature converts by itself
// because Fahrenheit needs an offset as well as a factor. Digits are first made in the C form and
// only then rewritten for the locale, while a direction picks a named point and writes its degrees
// directly.
constexpr double kMilesPerHourPerMetrePerSecond = 2.2369362921;
constexpr double kMilesPerKilometre = 0.6213711922;
constexpr double kInchesPerMillimetre = 0.03937007874015748;
constexpr int kMaxDecimals = 40;

// Marked for translation: a language may name the points otherwise ("O" for east).
constexpr std::array<std::string_view, 16> kCompassPoints = {
    SKERROW_TR_NOOP3("Units", "N", "compass point"),
    SKERROW_TR_NOOP3("Units", "NNE", "compass point"),
    SKERROW_TR_NOOP3("Units", "NE", "compass point"),
    SKERROW_TR_NOOP3("Units", "ENE", "compass point"),
    SKERROW_TR_NOOP3("Units", "E", "compass point"),
    SKERROW_TR_NOOP3("Units", "ESE", "compass point"),
    SKERROW_TR_NOOP3("Units", "SE", "compass point"),
    SKERROW_TR_NOOP3("Units", "SSE", "compass point"),
    SKERROW_TR_NOOP3("Units", "S", "compass point"),
    SKERROW_TR_NOOP3("Units", "SSW", "compass point"),
    SKERROW_TR_NOOP3("Units", "SW", "compass point"),
    SKERROW_TR_NOOP3("Units", "WSW", "compass point"),
    SKERROW_TR_NOOP3("Units", "W", "compass point"),
    SKERROW_TR_NOOP3("Units", "WNW", "compass point"),
    SKERROW_TR_NOOP3("Units", "NW", "compass point"),
    SKERROW_TR_NOOP3("Units", "NNW", "compass point"),
};

// Scales before formatting, so rounding happens once, in the unit shown: 10 m/s becomes 22.369 and
// reads "22.4 mph".
std::string withUnit(std::optional<double> value, double factor, int decimals,
                     std::string_view unit) {
    if (!value) {
        return std::string(kMissing);
    }
    std::string text = shown(*value * factor, decimals);
    text += ' ';
    text += unit;
    return text;
}

}  // namespace

std::string fixed(double value, int decimals) {
    // to_chars is locale-free and exact; 309 integer digits, the point and 40 decimals fit.
    std::array<char, 400> buffer{};
    // The upper clamp keeps the longest result, a sign, 309 digits, the point and 40 decimals (351
    // characters), inside the buffer, so the error code of to_chars needs no check.
    const int precision = std::clamp(decimals, 0, kMaxDecimals);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return {buffer.data(), result.ptr};
}

std::string shown(double value, int decimals) {
    const NumberForm& form = NumberForm::current();
    return form.isC() ? fixed(value, decimals) : form.fromC(fixed(value, decimals));
}

std::string temperature(std::optional<double> celsius, int decimals, bool fahrenheit) {
    if (!celsius) {
        return std::string(kMissing);
    }
    const double value = fahrenheit ? ((*celsius * 9.0) / 5.0) + 32.0 : *celsius;
    return shown(value, decimals) + (fahrenheit ? "°F" : "°C");
}

std::string number(std::optional<double> value, std::string_view unit, int decimals,
                   double factor) {
    return withUnit(value, factor, decimals, unit);
}

std::string wind(std::optional<double> metresPerSecond, bool imperial) {
    return imperial ? withUnit(metresPerSecond, kMilesPerHourPerMetrePerSecond, 1, "mph")
                    : withUnit(metresPerSecond, 1.0, 1, "m/s");
}

std::string distance(std::optional<double> kilometres, bool imperial) {
    return imperial ? withUnit(kilometres, kMilesPerKilometre, 1, "mi")
                    : withUnit(kilometres, 1.0, 1, "km");
}

std::string rain(std::optional<double> millimetres, bool imperial) {
    return imperial ? withUnit(millimetres, kInchesPerMillimetre, 3, "in")
                    : withUnit(millimetres, 1.0, 2, "mm");
}

std::string direction(std::optional<double> degrees) {
    // NaN needs its own test because both range comparisons are false for it, and lround has no
    // defined result to index with.
    if (!degrees || std::isnan(*degrees) || *degrees < 0.0 || *degrees > 360.0) {
        return std::string(kMissing);
    }
    // Each point covers 22.5° centred on its heading. 350 / 22.5 is 15.56, which rounds to 16, and
    // the modulo wraps that to 0, north.
    const auto index = static_cast<std::size_t>(std::lround(*degrees / 22.5)) % kCompassPoints.size();
    std::string text = trText("Units", kCompassPoints[index].data(), "compass point");
    text += " · ";
    // Degrees are cut, not rounded, so 359.9 reads 359°, never 360°.
    text += std::to_string(static_cast<long long>(std::trunc(*degrees)));
    text += "°";
    return text;
}

}  // namespace skerrow::units
