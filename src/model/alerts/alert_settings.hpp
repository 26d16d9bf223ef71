// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/preferences.hpp"

namespace skerrow {

// The user's choice of alerts, kept in the preferences under the group "alerts": Booleans
// as "true"/"false", the lightning distance in kilometres, quiet hours as "HH:MM". Every
// alert is off until the user turns it on.
struct AlertSettings {
    static constexpr double kDefaultDistanceKm = 10.0;
    static constexpr double kDefaultDistanceMiles = 6.0;
    static constexpr double kKilometresPerMile = 1.609344;
    static constexpr double kMaxDistanceKm = 1000.0;

    bool lightning = false;
    // Strikes at most this far count; nullopt: 10 km, or 6 mi with imperial units.
    std::optional<double> lightningDistanceKm;
    bool rain = false;
    bool silent = false;
    bool battery = false;
    bool frost = false;
    bool heat = false;
    // Minutes after local midnight. Quiet hours hold when both are set and differ; `quietTo`
    // may be earlier than `quietFrom` (past midnight).
    std::optional<int> quietFrom;
    std::optional<int> quietTo;
    bool allStations = false;

    [[nodiscard]] double distanceKm(bool imperial) const;
    // Whether `minute` (0...1439 after local midnight) lies in the quiet hours: from
    // `quietFrom` included to `quietTo` excluded.
    [[nodiscard]] bool quiet(int minute) const;

    // Reads the keys. A value that cannot be used is said on standard error and left at
    // its default; nothing is written back.
    static AlertSettings load(const Preferences& preferences);
    // Writes the keys whose values differ from `before`; an unset value is not written.
    void save(Preferences& preferences, const AlertSettings& before) const;

    // "HH:MM" (00:00...23:59) as minutes after midnight; nullopt for anything else.
    static std::optional<int> parseTime(std::string_view text);
    static std::string timeText(int minutes);

    bool operator==(const AlertSettings&) const = default;
};

}  // namespace skerrow
