#include "platform/qt/settings_preferences.hpp"

#include <QFile>
#include <iostream>

#include "platform/xdg_autostart.hpp"

namespace skerrow {

namespace {
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

std::filesystem::path SettingsPreferences::defaultFile() {
    return XdgAutostart::userConfigHome() / "skerrow" / "skerrow.ini";
}

SettingsPreferences::SettingsPreferences(const std::filesystem::path& file)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(file.string()),
                                            QSettings::IniFormat)) {
    if (settings_->status() == QSettings::FormatError) {
        const QString aside = settings_->fileName() + ".unreadable";
        QFile::remove(aside);
        QFile::copy(settings_->fileName(), aside);
        std::cerr << "skerrow: the settings file " << settings_->fileName().toStdString()
                  << " cannot be read; using the defaults (the old file is kept as "
                  << aside.toStdString() << ")\n";
    }
}

SettingsPreferences::~SettingsPreferences() = default;

std::optional<std::string> SettingsPreferences::text(const std::string& key) const {
    const QVariant value = settings_->value(qt(key));
    if (!value.isValid() || value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

std::optional<bool> SettingsPreferences::boolean(const std::string& key) const {
    const QVariant value = settings_->value(qt(key));
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        if (value.toString() == QLatin1String("true")) {
            return true;
        }
        if (value.toString() == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

void SettingsPreferences::setText(const std::string& key, const std::string& value) {
    write(key, qt(value));
}

void SettingsPreferences::setBoolean(const std::string& key, bool value) {
    write(key, value);
}

void SettingsPreferences::write(const std::string& key, const QVariant& value) {
    settings_->setValue(qt(key), value);
    settings_->sync();
    if (settings_->status() != QSettings::NoError && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        std::cerr << "skerrow: cannot save settings to " << settings_->fileName().toStdString()
                  << "; changes last until the application ends\n";
    }
}

}  // namespace skerrow
