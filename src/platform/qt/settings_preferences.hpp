#pragma once

#include <QSettings>
#include <filesystem>
#include <memory>

#include "platform/preferences.hpp"

namespace skerrow {

// Preferences in an INI file, by default $XDG_CONFIG_HOME/skerrow/skerrow.ini.
// Booleans are stored as true/false; any other stored text reads as absent.
// Writes reach the file at once. A file that cannot be read is reported on standard
// error and kept aside as "<file>.unreadable" before it would be overwritten.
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

private:
    void write(const std::string& key, const QVariant& value);

    std::unique_ptr<QSettings> settings_;
    bool reportedWriteFailure_ = false;
};

}  // namespace skerrow
