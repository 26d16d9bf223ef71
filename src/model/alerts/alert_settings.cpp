// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/alerts/alert_settings.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "model/units.hpp"

namespace skerrow {

namespace {

// Turns stored preferences into alert settings and back, and works out the lightning distance in
// force and whether a minute is quiet. Loading starts from the defaults and lets each key replace
// its own field, so an unusable value costs that field alone and a line on standard error. Saving
// compares the settings with an earlier copy and writes differences only. Times are minutes after
// midnight in memory and HH:MM in the store.
constexpr int kMinutesPerDay = 24 * 60;

std::string key(std::string_view name) {
    return "alerts/" + std::string(name);
}

void complain(std::string_view name, const std::string& value, std::string_view expected) {
    std::cerr << "skerrow: the setting " << key(name) << "=" << value << " is not " << expected
              << "; it is left at its default\n";
}

void readSwitch(const Preferences& preferences, std::string_view name, bool& target) {
    const std::string k = key(name);
    // An absent key stays silent; text that does not read as a Boolean is reported, and the target
    // keeps its value.
    if (const auto value = preferences.boolean(k)) {
        target = *value;
    } else if (const auto text = preferences.text(k)) {
        complain(name, *text, "true or false");
    }
}

void readTime(const Preferences& preferences, std::string_view name, std::optional<int>& target) {
    // Empty text means unset, which is how save stores a cleared time, so it draws no complaint.
    if (const auto text = preferences.text(key(name)); text && !text->empty()) {
        target = AlertSettings::parseTime(*text);
        if (!target) {
            complain(name, *text, "a time of day as HH:MM");
        }
    }
}

std::optional<double> parseDistance(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "10 km". from_chars also accepts "nan", which
    // would slip through both range comparisons, hence the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0 || value > AlertSettings::kMaxDistanceKm) {
        return std::nullopt;
    }
    return value;
}

std::string distanceText(double km) {
    std::string text = units::fixed(km, 3);
    // The decimal point stops this loop, so zeros of the whole part survive: 10.000 becomes "10."
    // and then "10".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

double AlertSettings::distanceKm(bool imperial) const {
    if (lightningDistanceKm) {
        return *lightningDistanceKm;
    }
    // The imperial default is converted here, 6 mi giving 9.656064 km, so callers get kilometres
    // in either case.
    return imperial ? kDefaultDistanceMiles * kKilometresPerMile : kDefaultDistanceKm;
}

bool AlertSettings::quiet(int minute) const {
    if (!quietFrom || !quietTo || *quietFrom == *quietTo) {
        return false;
    }
    if (*quietFrom < *quietTo) {
        return minute >= *quietFrom && minute < *quietTo;
    }
    // The span crosses midnight, so either side suffices: from 22:00 (1320) to 07:00 (420),
    // minutes 1380 and 60 are quiet and 720 is not.
    return minute >= *quietFrom || minute < *quietTo;
}

AlertSettings AlertSettings::load(const Preferences& preferences) {
    AlertSettings settings;
    readSwitch(preferences, "lightning", settings.lightning);
    if (const auto text = preferences.text(key("lightningDistanceKm")); text && !text->empty()) {
        settings.lightningDistanceKm = parseDistance(*text);
        if (!settings.lightningDistanceKm) {
            complain("lightningDistanceKm", *text, "a distance in km (more than 0, at most 1000)");
        }
    }
    readSwitch(preferences, "rain", settings.rain);
    readSwitch(preferences, "silent", settings.silent);
    readSwitch(preferences, "battery", settings.battery);
    readSwitch(preferences, "frost", settings.frost);
    readSwitch(preferences, "heat", settings.heat);
    readTime(preferences, "quietFrom", settings.quietFrom);
    readTime(preferences, "quietTo", settings.quietTo);
    readSwitch(preferences, "allStations", settings.allStations);
    return settings;
}

void AlertSettings::save(Preferences& preferences, const AlertSettings& before) const {
    const auto flag = [&](std::string_view name, bool now, bool was) {
        // An unchanged switch is not written, so a stored text that load could not use stays as it
        // is until the user changes that setting.
        if (now != was) {
            preferences.setBoolean(key(name), now);
        }
    };
    const auto time = [&](std::string_view name, std::optional<int> now, std::optional<int> was) {
        if (now != was) {
            preferences.setText(key(name), now ? timeText(*now) : "");
        }
    };
    flag("lightning", lightning, before.lightning);
    if (lightningDistanceKm != before.lightningDistanceKm && lightningDistanceKm) {
        preferences.setText(key("lightningDistanceKm"), distanceText(*lightningDistanceKm));
    }
    flag("rain", rain, before.rain);
    flag("silent", silent, before.silent);
    flag("battery", battery, before.battery);
    flag("frost", frost, before.frost);
    flag("heat", heat, before.heat);
    time("quietFrom", quietFrom, before.quietFrom);
    time("quietTo", quietTo, before.quietTo);
    flag("allStations", allStations, before.allStations);
}

std::optional<int> AlertSettings::parseTime(std::string_view text) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // The length is tested first because the digit checks index up to position 4.
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
        return std::nullopt;
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return hours * 60 + minutes;
}

std::string AlertSettings::timeText(int minutes) {
    // The remainder of a negative number is negative in C++, so a day is added before the second
    // remainder: -30 becomes 1410, shown as 23:30.
    const int m = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", m / 60, m % 60);
    return buffer;
}

}  // namespace skerrow
