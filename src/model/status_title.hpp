#pragma once

#include <string>

namespace skerrow {

class WeatherModel;

// What the tray item shows, computed from the model alone so it runs without a desktop.
struct StatusTitle {
    // "22°C", "22°C ·" when stale, "—°" without a reading; the feels-like temperature instead
    // when the model says so, with the tray decimals the user chose.
    std::string title;
    bool dimmed = false;             // drawn dimmed: the reading is stale
    std::string tooltip;             // "ST-… · Live LAN weather", "ST-… · Waiting for fresh data"
    std::string accessibilityLabel;  // "Station temperature " + title
    bool listenerError = false;      // the listener could not start: nothing can arrive
    bool plainText = false;          // the tray style is plain text rather than a badge

    static StatusTitle from(const WeatherModel& model);

    bool operator==(const StatusTitle&) const = default;
};

}  // namespace skerrow
