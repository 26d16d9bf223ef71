// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/status_title.hpp"

#include "model/translate.hpp"
#include "model/weather_model.hpp"

namespace skerrow {

namespace {

// Builds the tray's title, tooltip and accessibility label from the model's current state.
// titleFeelsLike settles whether the feels-like value is shown; from asks it once and uses the
// answer for all three texts, so they follow the same choice. Staleness and the listener's state
// are then layered on top. These constants are the positions asked of the station's values.
constexpr std::ptrdiff_t kAverageWind = 2;
constexpr std::ptrdiff_t kHumidity = 8;

}  // namespace

std::optional<FeelsLike> StatusTitle::titleFeelsLike(const WeatherModel& model) {
    const WeatherStation* station = model.station();
    if (station == nullptr || !model.feelsLikeInTitle()) {
        return std::nullopt;
    }
    return feelsLike(station->temperature(), station->value(kHumidity), station->value(kAverageWind));
}

StatusTitle StatusTitle::from(const WeatherModel& model) {
    StatusTitle result;
    const WeatherStation* station = model.station();
    const bool stale = station != nullptr && station->stale(model.now());
    const int decimals = model.units().trayDecimals;
    const std::optional<FeelsLike> feels = titleFeelsLike(model);
    if (station != nullptr && station->temperature()) {
        const OptionalNumber shown = feels ? OptionalNumber(feels->celsius) : station->temperature();
        result.title = model.temp(shown, decimals) + (stale ? " ·" : "");
        result.dimmed = stale;
    } else {
        // Covers both no station and a station without a temperature; dimmed stays false for
        // either.
        result.title = "—°";
    }
    // Tested before the station, so a stopped listener hides even a reading that is not yet stale.
    if (!model.listener().listening()) {
        // Nothing is heard until the listener starts again: no claim of live data.
        result.tooltip = trText("Tray", kListenerDownTooltip.data());
    } else if (station == nullptr) {
        result.tooltip = trText("Tray", "Skerrow · Discovering local stations");
    } else {
        result.tooltip =
            fillArgs(stale ? trText("Tray", "%1 · Waiting for fresh data", "%1 is the station")
                           : trText("Tray", "%1 · Live LAN weather", "%1 is the station"),
                     {station->id});
        if (feels) {
            // The title no longer says which reading it is, so the tooltip names both.
            result.tooltip +=
                " · " + fillArgs(trText("Tray", "Feels like %1 · Air %2",
                                        "%1 is the feels-like temperature, %2 the air temperature"),
                                 {model.temp(feels->celsius, decimals),
                                  model.temp(station->temperature(), decimals)});
        }
    }
    // Reuses the finished title, so the label carries the same decimals and the stale mark.
    result.accessibilityLabel =
        fillArgs(feels ? trText("Tray", "Feels like %1", "%1 is the tray title")
                       : trText("Tray", "Station temperature %1", "%1 is the tray title"),
                 {result.title});
    // An error alone does not raise the flag while the listener is still listening.
    result.listenerError = model.error().has_value() && !model.listener().listening();
    result.plainText = model.trayStyle() == WeatherModel::TrayStyle::PlainText;
    return result;
}

}  // namespace skerrow
