// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/weather_model.hpp"

namespace skerrow {

// The model with the desktop's real services: the Qt event loop as main queue, the
// settings file, the XDG autostart entry and the process's arguments.
// Needs a QCoreApplication.
std::shared_ptr<WeatherModel> makeDesktopModel(std::shared_ptr<MainQueue> queue,
                                               const std::vector<std::string>& arguments);

}  // namespace skerrow
