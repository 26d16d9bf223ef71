// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <QSettings>

#include "platform/preferences.hpp"

namespace skerrow {

// Preferences in an INI file, by default $XDG_CONFIG_HOME/skerrow/skerrow.ini, read and
// written as plain texts (ini::parse, ini::write) through QSettings, which keeps the file
// locked while it changes and replaces it whole. Booleans are stored as true/false; any
// other stored text reads as absent. Writes reach the file at once.
//
// Problems are said once each on standard error, naming the file: entries that cannot be
// read (they are left out and the rest is used; the file as it was is first copied to
// "<file>.unreadable"; at most the first few such lines are named, with a count of the
// rest), a file that cannot be read at all (the defaults are used), and changes that
// cannot be saved (they last until the application ends). Only a regular file of at most
// kMaximumBytes is read: anything else in its place (a folder, a named pipe, a device, a
// larger file) gets the defaults and is left untouched, changes then lasting until the
// application ends.
class SettingsPreferences : public Preferences {
public:
    explicit SettingsPreferences(const std::filesystem::path& file = defaultFile());
    ~SettingsPreferences() override;
    SettingsPreferences(const SettingsPreferences&) = delete;
    SettingsPreferences& operator=(const SettingsPreferences&) = delete;

    [[nodiscard]] std::optional<std::string> text(const std::string& key) const override;
    [[nodiscard]] std::optional<bool> boolean(const std::string& key) const override;
    void setText(const std::string& key, const std::string& value) override;
    void setBoolean(const std::string& key, bool value) override;

    static std::filesystem::path defaultFile();
    static constexpr qsizetype kMaximumBytes = 1024 * 1024;

private:
    bool check(const std::filesystem::path& file);
    void write(const std::string& key, const QString& value);

    std::filesystem::path file_;
    std::unique_ptr<QSettings> settings_;  // none when the file is not to be touched
    std::map<std::string, std::string> unsaved_;
    bool reportedWriteFailure_ = false;
};

}  // namespace skerrow
