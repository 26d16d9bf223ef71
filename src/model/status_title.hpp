#pragma once

#include <string>
#include <string_view>

namespace skerrow {

class WeatherModel;

// What the tray item shows, computed from the model alone so it runs without a desktop.
struct StatusTitle {
    std::string title;               // "22°C", "22°C ·" when stale, "—°" without a reading
    bool dimmed = false;             // drawn dimmed: the reading is stale
    std::string tooltip;             // "ST-… · Live LAN weather", "ST-… · Waiting for fresh data",
                                     // kListenerDownTooltip while the listener does not listen
    std::string accessibilityLabel;  // "Station temperature " + title

    static StatusTitle from(const WeatherModel& model);

    // The tooltip while the port cannot be bound; the application tries again every 5 s.
    static constexpr std::string_view kListenerDownTooltip =
        "Skerrow · UDP port 50222 is busy · trying again every 5 seconds";

    bool operator==(const StatusTitle&) const = default;
};

}  // namespace skerrow
