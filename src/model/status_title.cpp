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
    if (!model.listener().listening()) {
        // Nothing is heard until the listener starts again: no claim of live data.
        result.tooltip = std::string(kListenerDownTooltip);
    } else if (station == nullptr) {
        result.tooltip = "Skerrow · Discovering local stations";
    } else {
        result.tooltip = station->id + " · " + (stale ? "Waiting for fresh data" : "Live LAN weather");
    }
    result.accessibilityLabel = "Station temperature " + result.title;
    return result;
}

}  // namespace skerrow
