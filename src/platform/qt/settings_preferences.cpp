// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/settings_preferences.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <map>
#include <variant>

#include "platform/ini_text.hpp"
#include "platform/xdg_autostart.hpp"

namespace skerrow {

namespace {

// Keeps preferences in an INI file that is examined before QSettings may open it. The constructor
// runs check; if that refuses the file, settings_ stays null and reads and writes use the unsaved_
// map instead. Otherwise QSettings loads and saves through readPlainIni and writePlainIni, and
// each change is synced at once. Booleans travel as the words true and false, so boolean() is a
// stricter reading of text().
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

bool readPlainIni(QIODevice& device, QSettings::SettingsMap& map) {
    // SettingsPreferences::check() has made sure it is a small regular file; this bound
    // holds should it have been replaced since.
    const QByteArray bytes = device.read(SettingsPreferences::kMaximumBytes + 1);
    // One byte more than the limit was asked for, so a file of exactly 1 MiB passes and a larger
    // one shows itself without being read whole.
    if (bytes.size() > SettingsPreferences::kMaximumBytes) {
        return false;
    }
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
        // A QVariant that holds a real bool is spelled out here, so the file has the same two
        // words that boolean() accepts.
        values[entry.key().toStdString()] = value.typeId() == QMetaType::Bool
                                                ? (value.toBool() ? "true" : "false")
                                                : value.toString().toStdString();
    }
    const std::string text = ini::write(values);
    // A short write counts as a failure, which QSettings turns into an error status for write() to
    // find.
    return device.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

QSettings::Format plainIniFormat() {
    // registerFormat takes up another of QSettings' limited custom formats at each call, so the
    // result is kept and registration happens once per process.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readPlainIni, writePlainIni);
    return format;
}

}  // namespace

std::filesystem::path SettingsPreferences::defaultFile() {
    return XdgAutostart::userConfigHome() / "skerrow" / "skerrow.ini";
}

SettingsPreferences::SettingsPreferences(const std::filesystem::path& file) : file_(file) {
    // file_ is set even when the check fails, because write() names it in its message.
    if (check(file)) {
        settings_ = std::make_unique<QSettings>(QString::fromStdString(file.string()), plainIniFormat());
    }
}

SettingsPreferences::~SettingsPreferences() = default;

namespace {

constexpr std::size_t kProblemsNamed = 3;

// The file's bytes, when it is a regular file of at most `limit` bytes; otherwise why not.
// Opened without waiting, so that a named pipe in its place cannot hold up the start.
std::variant<std::string, std::string> readSmallRegularFile(const std::filesystem::path& file, std::size_t limit) {
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY stops a terminal
    // device at this path from becoming the controlling terminal.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Both alternatives are strings, so only the index tells them apart: 0 holds the contents,
        // 1 the reason for failing. That is why each return names its index.
        return std::variant<std::string, std::string>(std::in_place_index<1>, std::strerror(errno));
    }
    // Closes the descriptor on every return below. The returned message is built before this
    // destructor runs, so close cannot disturb the errno it reports.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat info {};
    // Asking the open descriptor rather than the path means that type and size belong to the very
    // file that is read, even if the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        return std::variant<std::string, std::string>(std::in_place_index<1>, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return std::variant<std::string, std::string>(std::in_place_index<1>, "it is not a regular file");
    }
    const std::string tooLarge = "it is larger than " + std::to_string(limit / 1024) + " KiB";
    if (static_cast<std::size_t>(info.st_size) > limit) {
        return std::variant<std::string, std::string>(std::in_place_index<1>, tooLarge);
    }
    // The spare byte lets the end of the file show without growing the buffer: for 100 bytes the
    // buffer has 101, the first read can fill 100 and the next returns 0.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t size = 0;
    // At most limit + 1 bytes are ever read, enough to notice a file that outgrew the limit after
    // fstat.
    while (size < limit + 1) {
        if (size == bytes.size()) {
            bytes.resize(limit + 1);  // it grows while being read
        }
        const ssize_t n = read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::variant<std::string, std::string>(std::in_place_index<1>, std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    if (size > limit) {
        return std::variant<std::string, std::string>(std::in_place_index<1>, tooLarge);  // it grew
    }
    bytes.resize(size);
    return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(bytes));
}

}  // namespace

// Says what happened to a file that is not wholly usable, before a write could drop the
// entries that were left out. False when the file is not to be opened through QSettings.
bool SettingsPreferences::check(const std::filesystem::path& file) {
    struct stat info {};
    // Only a missing file counts as a fresh start. Other stat failures go on to
    // readSmallRegularFile, whose message gives the reason.
    if (stat(file.c_str(), &info) != 0 && errno == ENOENT) {
        return true;  // made at the first change (a link to a file yet to be made, too)
    }
    auto read = readSmallRegularFile(file, static_cast<std::size_t>(kMaximumBytes));
    if (read.index() == 1) {
        std::cerr << "skerrow: the settings file " << file.string() << " cannot be read ("
                  << std::get<1>(read) << "); using the default settings\n";
        return false;
    }
    const std::string& text = std::get<0>(read);
    const ini::Parsed parsed = ini::parse(text);
    if (parsed.problemCount == 0) {
        return true;
    }
    std::string problems;
    for (std::size_t i = 0; i < parsed.problems.size() && i < kProblemsNamed; ++i) {
        problems += (problems.empty() ? "" : "; ") + parsed.problems[i];
    }
    // The rest is counted from problemCount: with 5 problems and three named, the message ends in
    // "and 2 more lines".
    if (parsed.problemCount > kProblemsNamed) {
        problems += "; and " + std::to_string(parsed.problemCount - kProblemsNamed) + " more lines";
    }
    // The bytes just read, not the file again: it may have changed since.
    std::filesystem::path aside = file;
    aside += ".unreadable";
    std::ofstream copy(aside, std::ios::binary | std::ios::trunc);
    // The flush is part of the test, so that a full disk is noticed before the message claims that
    // a copy was kept.
    const bool copied = copy && copy.write(text.data(), static_cast<std::streamsize>(text.size())) && copy.flush();
    std::cerr << "skerrow: in the settings file " << file.string()
              << " some entries cannot be read (" << problems
              << "); they are left out and the other settings are used. "
              << (copied ? "The file as it was is kept as " + aside.string()
                         : "The file could not be copied aside to " + aside.string())
              << "\n";
    return true;
}

std::optional<std::string> SettingsPreferences::text(const std::string& key) const {
    if (!settings_) {
        const auto kept = unsaved_.find(key);
        return kept == unsaved_.end() ? std::nullopt : std::optional(kept->second);
    }
    const QVariant value = settings_->value(qt(key));
    // An invalid QVariant means that the key is absent; a stored empty text is valid and comes
    // back as an empty string.
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

std::optional<bool> SettingsPreferences::boolean(const std::string& key) const {
    const std::optional<std::string> value = text(key);
    // An absent key compares unequal to both words and so falls through to nullopt, as do stored
    // texts such as "True" or "1".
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
    bool saved = false;
    if (settings_) {
        settings_->setValue(qt(key), value);
        // setValue alone only changes QSettings' memory. sync writes the file now, and the status
        // has to be read after it to cover this change.
        settings_->sync();
        saved = settings_->status() == QSettings::NoError;
    } else {
        unsaved_[key] = value.toStdString();  // the file is left as it is
    }
    // One message per object, however many changes fail. Without settings_ nothing counts as
    // saved, so the first change brings the message.
    if (!saved && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        std::cerr << "skerrow: cannot save the settings to " << file_.string()
                  << "; changes made now last until Skerrow quits\n";
    }
}

}  // namespace skerrow
