// SPDX-License-Identifier: GPL-3.0-or-later
// The tray style preference of the weather model.
#include "model/weather_model.hpp"

namespace skerrow {

namespace {
constexpr const char* kTrayStyleKey = "trayStyle";
}  // namespace

WeatherModel::TrayStyle WeatherModel::trayStyle() const {
    return preferences_->text(kTrayStyleKey) == "plain" ? TrayStyle::PlainText : TrayStyle::Badge;
}

void WeatherModel::setTrayStyle(TrayStyle style) {
    preferences_->setText(kTrayStyleKey, style == TrayStyle::PlainText ? "plain" : "badge");
    published();
    callChanged();
}

}  // namespace skerrow
