// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model_factory.hpp"

#include "app/app_info.hpp"
#include "platform/qt/locale_units.hpp"
#include "platform/qt/settings_preferences.hpp"
#include "platform/xdg_autostart.hpp"

namespace skerrow {

// Gathers the services the model runs on and hands them to WeatherModel::create, whose shared
// model goes straight back to the caller. The login item is built first, under a name of its own,
// so that it can be moved into the services.
std::shared_ptr<WeatherModel> makeDesktopModel(std::shared_ptr<MainQueue> queue,
                                               const std::vector<std::string>& arguments) {
    auto loginItem = std::make_shared<XdgAutostart>(XdgAutostart::Entry{
        .appId = app::kId,
        .name = app::kName,
        .comment = app::kComment,
        .executable = XdgAutostart::runningExecutable(),
        .icon = app::kId,  // the installed hicolor icon
    });
    // The preferences object and the measurement system are made within this call.
    return WeatherModel::create({.queue = std::move(queue),
                                 .preferences = std::make_shared<SettingsPreferences>(),
                                 .loginItem = std::move(loginItem),
                                 .arguments = arguments,
                                 .measurementSystem = measurementSystem(),
                                 .refresh = WeatherModel::Services::Refresh::WhenWatched});
}

}  // namespace skerrow
