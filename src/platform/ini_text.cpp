#include "platform/ini_text.hpp"

#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>

namespace skerrow::ini {

namespace {

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kSpace = " \t";
// Controls with a letter escape, and their letters, position for position.
constexpr const char* kNamedControls = "\a\b\f\n\r\t\v";
constexpr const char* kNamedEscapes = "abfnrtv";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Up to `maximum` digits of `base` at the start of `text`; consumes them.
char32_t number(std::string_view& text, int base, std::size_t maximum) {
    std::size_t length = 0;
    while (length < maximum && length < text.size() &&
           (base == 16 ? std::isxdigit(static_cast<unsigned char>(text[length])) != 0
                       : text[length] >= '0' && text[length] <= '7')) {
        ++length;
    }
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + length, value, base);
    text.remove_prefix(length);
    return value;
}

struct Value {
    std::string text;
    bool list = false;
};

// A value as Qt's INI format writes it: quoted parts, backslash escapes, ';' starting a
// comment and unquoted ',' separating list items.
Value unescaped(std::string_view raw) {
    Value value;
    std::string pending;  // unquoted spaces, kept only when more text follows
    bool quoted = false;
    bool started = false;
    while (!raw.empty()) {
        const char c = raw.front();
        raw.remove_prefix(1);
        if (c == '"') {
            quoted = !quoted;
            value.text += pending;
            pending.clear();
            started = true;
        } else if (c == '\\' && !raw.empty()) {
            value.text += pending;
            pending.clear();
            started = true;
            const char e = raw.front();
            raw.remove_prefix(1);
            if (const char* named = std::strchr(kNamedEscapes, e); named != nullptr && e != '\0') {
                value.text += kNamedControls[named - kNamedEscapes];
            } else if (e == 'x') {
                appendUtf8(value.text, number(raw, 16, 4));
            } else if (e >= '0' && e <= '7') {
                raw = std::string_view(raw.data() - 1, raw.size() + 1);
                appendUtf8(value.text, number(raw, 8, 3));
            } else {
                value.text += e;  // \" \\ \' \? and anything else stand for themselves
            }
        } else if (!quoted && c == ';') {
            break;
        } else if (!quoted && c == ',') {
            value.list = true;
            break;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (started) {
                pending += c;
            }
        } else {
            value.text += pending;
            pending.clear();
            value.text += c;
            started = true;
        }
    }
    return value;
}

// Section and key names: Qt writes characters other than letters, digits and a few
// marks as %XX or %UXXXX.
std::string unescapedName(std::string_view raw) {
    std::string name;
    while (!raw.empty()) {
        const char c = raw.front();
        raw.remove_prefix(1);
        if (c == '%' && !raw.empty() && raw.front() == 'U') {
            raw.remove_prefix(1);
            appendUtf8(name, number(raw, 16, 4));
        } else if (c == '%') {
            name += static_cast<char>(number(raw, 16, 2));
        } else {
            name += c == '\\' ? '/' : c;
        }
    }
    return name;
}

std::string escapedName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '-' || c == '_' || c == '.' || u >= 0x80) {
            out += c;
        } else if (c == '/') {
            out += '\\';
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

std::string escapedValue(std::string_view text) {
    std::string body;
    bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (text.starts_with('@')) {
        body += '@';  // Qt reads a leading '@' as a type tag unless doubled
    }
    bool afterHex = false;  // a hex digit right after \xNN would be read as part of it
    for (const char c : text) {
        const bool hexDigit = std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (afterHex && hexDigit) {
            static constexpr char kHex[] = "0123456789abcdef";
            body += "\\x";
            body += kHex[static_cast<unsigned char>(c) >> 4];
            body += kHex[c & 0xF];
            continue;
        }
        afterHex = false;
        if (c == '\\' || c == '"') {
            body += '\\';
            body += c;
        } else if (const char* named = c == '\0' ? nullptr : std::strchr(kNamedControls, c)) {
            body += '\\';
            body += kNamedEscapes[named - kNamedControls];
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            body += "\\x";
            body += kHex[static_cast<unsigned char>(c) >> 4];
            body += kHex[c & 0xF];
            afterHex = true;
        } else {
            quote = quote || c == ',' || c == ';' || c == '=';
            body += c;
        }
    }
    return quote ? "\"" + body + "\"" : body;
}

}  // namespace

Parsed parse(std::string_view text) {
    Parsed parsed;
    std::string section;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = trimmed(line);
        const auto problem = [&](const char* what) {
            parsed.problems.push_back("line " + std::to_string(lineNumber) + ": " + what);
        };
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos) {
                problem("a section name without ]");
                continue;
            }
            section = unescapedName(line.substr(1, close - 1));
            if (section == kGeneral) {
                section.clear();
            }
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty()) {
            problem("no key=value");
            continue;
        }
        const std::string key = unescapedName(trimmed(line.substr(0, equals)));
        const std::string path = section.empty() ? key : section + "/" + key;
        if (key.empty() || path.front() == '/' || path.back() == '/' ||
            path.find("//") != std::string::npos) {
            problem("no key=value");
            continue;
        }
        Value value = unescaped(line.substr(equals + 1));
        if (value.list) {
            problem("a list of values, not one text");
            continue;
        }
        if (value.text.starts_with("@@")) {
            value.text.erase(0, 1);
        } else if (value.text.starts_with('@')) {
            problem("a value of a type other than text");
            continue;
        }
        parsed.values[path] = std::move(value.text);
    }
    return parsed;
}

std::string write(const std::map<std::string, std::string>& values) {
    std::map<std::string, std::string> sections;  // section (empty for General) -> its lines
    for (const auto& [path, value] : values) {
        const auto slash = path.find('/');
        const std::string section = slash == std::string::npos ? "" : path.substr(0, slash);
        const std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
        sections[section] += escapedName(key) + "=" + escapedValue(value) + "\n";
    }
    std::string text;
    for (const auto& [section, lines] : sections) {
        text += (text.empty() ? "" : "\n") +
                ("[" + (section.empty() ? std::string(kGeneral) : escapedName(section)) + "]\n") +
                lines;
    }
    return text;
}

}  // namespace skerrow::ini
