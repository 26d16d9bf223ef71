#include "platform/qt/settings_preferences.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include <QFile>

#include "platform/ini_text.hpp"
#include "platform/xdg_autostart.hpp"

namespace skerrow {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

bool readPlainIni(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray bytes = device.readAll();
    for (const auto& [key, value] :
         ini::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
             .values) {
        map.insert(qt(key), qt(value));
    }
    return true;  // what cannot be read is reported by SettingsPreferences::check
}

bool writePlainIni(QIODevice& device, const QSettings::SettingsMap& map) {
    std::map<std::string, std::string> values;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const QVariant& value = entry.value();
        values[entry.key().toStdString()] = value.typeId() == QMetaType::Bool
                                                ? (value.toBool() ? "true" : "false")
                                                : value.toString().toStdString();
    }
    const std::string text = ini::write(values);
    return device.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

QSettings::Format plainIniFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readPlainIni, writePlainIni);
    return format;
}

}  // namespace

std::filesystem::path SettingsPreferences::defaultFile() {
    return XdgAutostart::userConfigHome() / "skerrow" / "skerrow.ini";
}

SettingsPreferences::SettingsPreferences(const std::filesystem::path& file)
    : settings_(
          std::make_unique<QSettings>(QString::fromStdString(file.string()), plainIniFormat())) {
    check(file);
}

SettingsPreferences::~SettingsPreferences() = default;

// Says what happened to a file that is not wholly usable, before a write could drop the
// entries that were left out.
void SettingsPreferences::check(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    if (!(stream && text << stream.rdbuf())) {
        std::cerr << "skerrow: the settings file " << file.string()
                  << " cannot be read; using the default settings\n";
        return;
    }
    const ini::Parsed parsed = ini::parse(text.str());
    if (parsed.problems.empty()) {
        return;
    }
    std::string problems;
    for (const std::string& problem : parsed.problems) {
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    std::filesystem::path aside = file;
    aside += ".unreadable";
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing,
                               error);
    std::cerr << "skerrow: in the settings file " << file.string()
              << " some entries cannot be read (" << problems
              << "); they are left out and the other settings are used. "
              << (error ? "The file could not be copied aside to " + aside.string() + ": " +
                              error.message()
                        : "The file as it was is kept as " + aside.string())
              << "\n";
}

std::optional<std::string> SettingsPreferences::text(const std::string& key) const {
    const QVariant value = settings_->value(qt(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

std::optional<bool> SettingsPreferences::boolean(const std::string& key) const {
    const std::optional<std::string> value = text(key);
    if (value == "true") {
        return true;
    }
    if (value == "false") {
        return false;
    }
    return std::nullopt;
}

void SettingsPreferences::setText(const std::string& key, const std::string& value) {
    write(key, qt(value));
}

void SettingsPreferences::setBoolean(const std::string& key, bool value) {
    write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void SettingsPreferences::write(const std::string& key, const QString& value) {
    settings_->setValue(qt(key), value);
    settings_->sync();
    if (settings_->status() != QSettings::NoError && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        std::cerr << "skerrow: cannot save the settings to " << settings_->fileName().toStdString()
                  << "; changes made now last until Skerrow quits\n";
    }
}

}  // namespace skerrow
