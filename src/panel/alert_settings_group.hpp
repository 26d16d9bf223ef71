// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/weather_model.hpp"
#include "panel/view.hpp"

namespace skerrow::panel {

// The "Alerts" group of the settings section: a switch for each kind of alert, the
// lightning distance in the user's distance unit, the quiet hours and the choice between
// the selected station and all stations. Every control writes through the model's
// setAlertSettings. `trText` looks up the fixed texts (context, English text).
Node alertSettingsGroup(const std::shared_ptr<WeatherModel>& m,
                        const std::function<std::string(const char*, const char*)>& trText);

}  // namespace skerrow::panel
