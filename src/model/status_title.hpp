// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/feels_like.hpp"
#include "model/translate.hpp"

namespace skerrow {

class WeatherModel;

// What the tray item shows, computed from the model alone so it runs without a desktop.
struct StatusTitle {
    // "22°C", "22°C ·" when stale, "—°" without a reading; the feels-like temperature instead
    // when the model says so, with the tray decimals the user chose.
    std::string title;
    bool dimmed = false;             // drawn dimmed: the reading is stale
    std::string tooltip;             // "ST-… · Live LAN weather", "ST-… · Waiting for fresh data",
                                     // kListenerDownTooltip while the listener does not listen
    std::string accessibilityLabel;  // "Station temperature " + title
    bool listenerError = false;      // the listener could not start: nothing can arrive
    bool plainText = false;          // the tray style is plain text rather than a badge

    static StatusTitle from(const WeatherModel& model);
    // The selected station's feels-like reading when the title shows it, else nullopt.
    static std::optional<FeelsLike> titleFeelsLike(const WeatherModel& model);

    // The tooltip while the port cannot be bound; the application tries again every 5 s.
    static constexpr std::string_view kListenerDownTooltip =
        SKERROW_TR_NOOP("Tray", "Skerrow · UDP port 50222 is busy · trying again every 5 seconds");

    bool operator==(const StatusTitle&) const = default;
};

}  // namespace skerrow
