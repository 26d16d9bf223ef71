// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unit_choices.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/translate.hpp"
#include "model/units.hpp"
#include "platform/number_form.hpp"

namespace skerrow {

namespace {

// Converts metric readings into the units the user chose and names those units. The unit lists
// drive both the lookup by name and the choices offered, while unitName supplies the spelling for
// each. The functions in units multiply a metric value by one of these factors, except Beaufort,
// which goes through a table of limits. Elevations travel both ways: parseElevation reads typed
// text into metres and elevationText writes metres back in the form the parser accepts.
constexpr double kMilesPerHourPerMetrePerSecond = 2.2369362921;
constexpr double kKilometresPerHourPerMetrePerSecond = 3.6;
constexpr double kKnotsPerMetrePerSecond = 3600.0 / 1852.0;  // one knot is 1852 m an hour
constexpr double kInchesOfMercuryPerHectopascal = 0.0295299831;
constexpr double kMillimetresOfMercuryPerHectopascal = 0.750061683;
constexpr double kKilopascalsPerHectopascal = 0.1;
constexpr double kMilesPerKilometre = 0.6213711922;
constexpr double kInchesPerMillimetre = 0.03937007874015748;
// Works in the opposite direction to the factors above: multiplied when reading feet, divided by
// when showing them.
constexpr double kMetresPerFoot = 0.3048;

// Upper limits of forces 0 to 11, in tenths of m/s.
constexpr std::array<long, 12> kBeaufortLimits = {2, 15, 33, 54, 79, 107, 138, 171, 207, 244, 284, 326};
// The index is the force, so the order matters. wind looks the names up with the same context and
// disambiguation as the marks here, and the two must stay equal for a translation to be found.
constexpr std::array<std::string_view, 13> kBeaufortNames = {
    SKERROW_TR_NOOP3("Units", "Calm", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Light air", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Light breeze", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Gentle breeze", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Moderate breeze", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Fresh breeze", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Strong breeze", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Near gale", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Gale", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Strong gale", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Storm", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Violent storm", "Beaufort force"),
    SKERROW_TR_NOOP3("Units", "Hurricane", "Beaufort force"),
};

// Compares against unitName itself, so a name that is written out is also recognised when read
// back. The match is exact, including case: "KM/H" gives nullopt.
template <typename Unit, std::size_t N>
std::optional<Unit> named(std::string_view name, const std::array<Unit, N>& all) {
    for (const Unit unit : all) {
        if (unitName(unit) == name) {
            return unit;
        }
    }
    return std::nullopt;
}

// A unit left out of this list could be neither found by name nor returned by windUnits.
constexpr std::array kWindUnits = {WindUnit::Mph, WindUnit::KilometresPerHour, WindUnit::MetresPerSecond,
                                   WindUnit::Knots, WindUnit::Beaufort};
constexpr std::array kPressureUnits = {PressureUnit::InchesOfMercury, PressureUnit::Hectopascals,
                                       PressureUnit::MillimetresOfMercury, PressureUnit::Kilopascals};

}  // namespace

UnitChoices UnitChoices::implied(bool fahrenheit, bool imperial, MeasurementSystem system) {
    // Matters only together with `imperial`: the UK then gets mph and miles but hPa and
    // millimetres. Without `imperial` the system changes nothing, and `fahrenheit` is independent
    // of both.
    const bool british = system == MeasurementSystem::UK;
    return {.fahrenheit = fahrenheit,
            .wind = imperial ? WindUnit::Mph : WindUnit::MetresPerSecond,
            .pressure = imperial && !british ? PressureUnit::InchesOfMercury : PressureUnit::Hectopascals,
            .rain = imperial && !british ? RainUnit::Inches : RainUnit::Millimetres,
            .distance = imperial ? DistanceUnit::Miles : DistanceUnit::Kilometres,
            .trayDecimals = 0};
}

std::string_view unitName(WindUnit unit) {
    switch (unit) {
        case WindUnit::Mph: return "mph";
        case WindUnit::KilometresPerHour: return "km/h";
        case WindUnit::MetresPerSecond: return "m/s";
        case WindUnit::Knots: return "kn";
        case WindUnit::Beaufort: return "Bft";
    }
    return "mph";
}

std::string_view unitName(PressureUnit unit) {
    switch (unit) {
        case PressureUnit::InchesOfMercury: return "inHg";
        case PressureUnit::Hectopascals: return "hPa";
        case PressureUnit::MillimetresOfMercury: return "mmHg";
        case PressureUnit::Kilopascals: return "kPa";
    }
    return "inHg";
}

std::string_view unitName(RainUnit unit) { return unit == RainUnit::Inches ? "in" : "mm"; }
std::string_view unitName(DistanceUnit unit) { return unit == DistanceUnit::Miles ? "mi" : "km"; }

std::optional<WindUnit> windUnitNamed(std::string_view name) { return named(name, kWindUnits); }
std::optional<PressureUnit> pressureUnitNamed(std::string_view name) { return named(name, kPressureUnits); }
std::optional<RainUnit> rainUnitNamed(std::string_view name) {
    return named(name, std::array{RainUnit::Inches, RainUnit::Millimetres});
}
std::optional<DistanceUnit> distanceUnitNamed(std::string_view name) {
    return named(name, std::array{DistanceUnit::Miles, DistanceUnit::Kilometres});
}

const std::vector<WindUnit>& windUnits() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<WindUnit> all(kWindUnits.begin(), kWindUnits.end());
    return all;
}

const std::vector<PressureUnit>& pressureUnits() {
    static const std::vector<PressureUnit> all(kPressureUnits.begin(), kPressureUnits.end());
    return all;
}

std::optional<int> beaufortForce(double metresPerSecond) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative speeds.
    if (!(metresPerSecond >= 0)) {
        return std::nullopt;
    }
    // Rounding to tenths first matches the table's steps: 3.34 m/s becomes 33 and stays force 2,
    // while 3.36 m/s becomes 34 and is force 3.
    const double tenths = std::round(metresPerSecond * 10.0);
    int force = 0;
    for (const long limit : kBeaufortLimits) {
        // The limits ascend, so the number of limits exceeded is the force. A speed of 33 m/s
        // exceeds all twelve and gives 12, the last index of the names.
        force += tenths > static_cast<double>(limit) ? 1 : 0;
    }
    return force;
}

std::string_view beaufortName(int force) {
    return force >= 0 && force <= 12 ? kBeaufortNames[static_cast<std::size_t>(force)] : "";
}

// Trims the text, brings its number into C form, reads it and then looks at what follows for a
// unit. Blank input is Empty rather than Invalid, so a caller can tell a cleared field from a
// mistyped one.
ElevationEntry parseElevation(std::string_view text, DistanceUnit unit) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return {ElevationEntry::Kind::Empty};
    }
    std::string number = NumberForm::current().toC(text);
    // A comma that toC leaves in place counts as a decimal point, since from_chars accepts only
    // ".".
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    const char* begin = number.data();
    const char* end = begin + number.size();
    // Reads as far as the number goes and leaves `rest` at the remainder: "120 m" gives 120 with "
    // m" left over.
    const auto [rest, failure] = std::from_chars(begin, end, value);
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (failure != std::errc() || !std::isfinite(value)) {
        return {ElevationEntry::Kind::Invalid};
    }
    // Points into `number`, which must stay alive and unchanged while the suffix is examined.
    std::string_view suffix(rest, static_cast<std::size_t>(end - rest));
    while (!suffix.empty() && blank(suffix.front())) {
        suffix.remove_prefix(1);
    }
    // The chosen distance unit decides only when no suffix is given. With miles, "100" means feet
    // and gives 30.48 m, while "100 m" stays 100.
    bool feet = unit == DistanceUnit::Miles;
    if (suffix == "m") {
        feet = false;
    } else if (suffix == "ft") {
        feet = true;
    } else if (!suffix.empty()) {
        return {ElevationEntry::Kind::Invalid};
    }
    return {ElevationEntry::Kind::Metres, feet ? value * kMetresPerFoot : value};
}

std::string elevationText(double metres, DistanceUnit unit) {
    // Not grouped: "29.528 ft" would read back as 29.528 ft where "." groups digits.
    NumberForm form = NumberForm::current();
    form.groupSeparator.clear();
    // Whole units only, so reading the text back can differ slightly: 9 m shows as 30 ft, which
    // reads as 9.144 m.
    const auto whole = [&form](double value) { return form.fromC(units::fixed(value, 0)); };
    return unit == DistanceUnit::Miles ? whole(metres / kMetresPerFoot) + " ft"
                                       : whole(metres) + " m";
}

namespace units {

// Speeds arrive in m/s, so 10 becomes about 22.4 mph, 36 km/h or 19.4 kn.
std::string wind(std::optional<double> metresPerSecond, WindUnit unit) {
    switch (unit) {
        case WindUnit::Mph: return number(metresPerSecond, "mph", 1, kMilesPerHourPerMetrePerSecond);
        case WindUnit::KilometresPerHour:
            return number(metresPerSecond, "km/h", 1, kKilometresPerHourPerMetrePerSecond);
        case WindUnit::MetresPerSecond: return number(metresPerSecond, "m/s", 1, 1.0);
        case WindUnit::Knots: return number(metresPerSecond, "kn", 1, kKnotsPerMetrePerSecond);
        // Beaufort has no factor, so it leaves the switch for the table lookup below.
        case WindUnit::Beaufort: break;
    }
    const auto force = metresPerSecond ? beaufortForce(*metresPerSecond) : std::nullopt;
    // Empty for a missing speed as well as for a negative or NaN one.
    if (!force) {
        return std::string(kMissing);
    }
    // beaufortForce returns 0 to 12, so a name exists for it. data() may be passed as a C string
    // because each name views a whole literal. In English 3.36 m/s reads "3 Bft · Gentle breeze".
    return std::to_string(*force) + " Bft · " +
           trText("Units", beaufortName(*force).data(), "Beaufort force");
}

// Readings are already in hPa, so that case passes no factor; 1013.25 hPa is about 29.92 inHg.
std::string pressure(std::optional<double> hectopascals, PressureUnit unit) {
    switch (unit) {
        case PressureUnit::InchesOfMercury:
            return number(hectopascals, "inHg", 2, kInchesOfMercuryPerHectopascal);
        case PressureUnit::Hectopascals: return number(hectopascals, "hPa", 1);
        case PressureUnit::MillimetresOfMercury:
            return number(hectopascals, "mmHg", 1, kMillimetresOfMercuryPerHectopascal);
        case PressureUnit::Kilopascals: return number(hectopascals, "kPa", 2, kKilopascalsPerHectopascal);
    }
    return std::string(kMissing);
}

// Inches are given a finer setting than millimetres because the unit is larger: 0.1 mm is only
// about 0.004 in.
std::string rain(std::optional<double> millimetres, RainUnit unit) {
    return unit == RainUnit::Inches ? number(millimetres, "in", 3, kInchesPerMillimetre)
                                    : number(millimetres, "mm", 2);
}

std::string distance(std::optional<double> kilometres, DistanceUnit unit) {
    return unit == DistanceUnit::Miles ? number(kilometres, "mi", 1, kMilesPerKilometre)
                                       : number(kilometres, "km", 1);
}

}  // namespace units
}  // namespace skerrow
