#include "model/status_title.hpp"

#include "model/weather_model.hpp"

namespace skerrow {

StatusTitle StatusTitle::from(const WeatherModel& model) {
    StatusTitle result;
    const WeatherStation* station = model.station();
    const bool stale = station != nullptr && station->stale(model.now());
    if (station != nullptr && station->temperature()) {
        result.title = model.temp(station->temperature(), 0) + (stale ? " ·" : "");
        result.dimmed = stale;
    } else {
        result.title = "—°";
    }
    result.tooltip = station == nullptr
                         ? "Skerrow · Discovering local stations"
                         : station->id + " · " + (stale ? "Waiting for fresh data" : "Live LAN weather");
    result.accessibilityLabel = "Station temperature " + result.title;
    result.listenerError = model.error().has_value() && !model.listener().listening();
    result.plainText = model.trayStyle() == WeatherModel::TrayStyle::PlainText;
    return result;
}

}  // namespace skerrow
