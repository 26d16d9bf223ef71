// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/status_title.hpp"

#include "model/weather_model.hpp"

namespace skerrow {

namespace {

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
        result.title = "—°";
    }
    if (!model.listener().listening()) {
        // Nothing is heard until the listener starts again: no claim of live data.
        result.tooltip = std::string(kListenerDownTooltip);
    } else if (station == nullptr) {
        result.tooltip = "Skerrow · Discovering local stations";
    } else {
        result.tooltip = station->id + " · " + (stale ? "Waiting for fresh data" : "Live LAN weather");
        if (feels) {
            // The title no longer says which reading it is, so the tooltip names both.
            result.tooltip += " · Feels like " + model.temp(feels->celsius, decimals) + " · Air " +
                              model.temp(station->temperature(), decimals);
        }
    }
    result.accessibilityLabel = (feels ? "Feels like " : "Station temperature ") + result.title;
    result.listenerError = model.error().has_value() && !model.listener().listening();
    result.plainText = model.trayStyle() == WeatherModel::TrayStyle::PlainText;
    return result;
}

}  // namespace skerrow
