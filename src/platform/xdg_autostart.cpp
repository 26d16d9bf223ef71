// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdg_autostart.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.hpp"

namespace skerrow {

namespace {

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Escapes for a string value of a desktop entry (backslash, newline, tab, return).
std::string escapeValue(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

XdgAutostart::XdgAutostart(Entry entry, std::filesystem::path configHome)
    : entry_(std::move(entry)), configHome_(std::move(configHome)) {}

std::filesystem::path XdgAutostart::userConfigHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".config";
    }
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return std::filesystem::path(user->pw_dir) / ".config";
    }
    return "/tmp";  // no home at all: nothing sensible to remember, but no crash either
}

std::filesystem::path XdgAutostart::runningExecutable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("skerrow") : path;
}

std::string XdgAutostart::quoteExecArgument(const std::string& argument) {
    // Inside double quotes, ", `, $ and \ take a backslash. The string-value escaping of
    // the file is applied on top (so one literal backslash ends up as four), and a literal
    // "%" is written "%%" because "%" starts a field code.
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    std::string out;
    for (const char c : escapeValue(quoted)) {
        out += c;
        if (c == '%') {
            out += '%';
        }
    }
    return out;
}

std::filesystem::path XdgAutostart::path() const {
    return configHome_ / "autostart" / (entry_.appId + ".desktop");
}

std::string XdgAutostart::desktopFile() const {
    std::ostringstream out;
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Version=1.0\n"
        << "Name=" << escapeValue(entry_.name) << "\n"
        << "Comment=" << escapeValue(entry_.comment) << "\n"
        << "Exec=" << quoteExecArgument(entry_.executable.string()) << "\n"
        // Desktops skip an entry whose TryExec is missing, so a removed program leaves no
        // broken login item behind. A plain string: no quoting, and "%" is no field code here.
        << "TryExec=" << escapeValue(entry_.executable.string()) << "\n";
    if (!entry_.icon.empty()) {
        out << "Icon=" << escapeValue(entry_.icon) << "\n";
    }
    out << "Terminal=false\n"
        << "StartupNotify=false\n"
        << "X-GNOME-Autostart-enabled=true\n"
        << "X-GNOME-Autostart-Delay=2\n"
        << "X-KDE-autostart-after=panel\n"
        << "X-KDE-autostart-phase=2\n"
        << "X-LXQt-Need-Tray=true\n";
    return out.str();
}

bool XdgAutostart::enabled() const {
    std::ifstream file(path());
    if (!file) {
        return false;
    }
    bool inEntry = false;
    for (std::string line; std::getline(file, line);) {
        line = trim(line);
        if (line.starts_with('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inEntry || equals == std::string::npos) {
            continue;
        }
        const std::string key = trim(line.substr(0, equals));
        const std::string value = trim(line.substr(equals + 1));
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false")) {
            return false;
        }
    }
    return true;
}

std::error_code XdgAutostart::enable() {
    std::error_code error;
    std::filesystem::create_directories(path().parent_path(), error);
    if (error) {
        return error;
    }
    return writeFileAtomically(path(), desktopFile());
}

std::error_code XdgAutostart::disable() {
    std::error_code error;
    std::filesystem::remove(path(), error);  // false without error when already absent
    return error;
}

}  // namespace skerrow
