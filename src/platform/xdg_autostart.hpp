// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "platform/login_item.hpp"

namespace skerrow {

// Launch at login through an XDG autostart entry, $XDG_CONFIG_HOME/autostart/<app id>.desktop,
// which GNOME, KDE Plasma, LXQt, Xfce and others read at login. Enabled means the entry
// exists and is neither Hidden=true nor X-GNOME-Autostart-enabled=false.
class XdgAutostart : public LoginItem {
public:
    struct Entry {
        std::string appId;                   // file name without ".desktop"
        std::string name;                    // Name=
        std::string comment;                 // Comment=
        std::filesystem::path executable;    // Exec= (quoted by the Desktop Entry rules) and TryExec=
        std::string icon;                    // Icon=, may be empty
    };

    XdgAutostart(Entry entry, std::filesystem::path configHome = userConfigHome());

    [[nodiscard]] bool enabled() const override;
    std::error_code enable() override;
    std::error_code disable() override;

    [[nodiscard]] std::filesystem::path path() const;
    // The entry's text, as enable() writes it.
    [[nodiscard]] std::string desktopFile() const;

    // $XDG_CONFIG_HOME when it is an absolute path, otherwise $HOME/.config.
    static std::filesystem::path userConfigHome();
    // `argument` as one Exec= argument: quoted, escaped, and with "%" doubled.
    static std::string quoteExecArgument(const std::string& argument);
    // The running program's own path.
    static std::filesystem::path runningExecutable();

private:
    Entry entry_;
    std::filesystem::path configHome_;
};

}  // namespace skerrow
