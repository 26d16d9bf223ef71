// SPDX-License-Identifier: GPL-3.0-or-later
// Any text from the network: what printable() makes of it is valid UTF-8 with none of the
// characters it escapes, and reading its escapes back gives the original bytes, so that no
// two texts print the same and no escape can be faked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/printable.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The code point at the start of `text` and its length, or nullopt when it is not valid,
// shortest-form UTF-8.
std::optional<std::pair<char32_t, std::size_t>> decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{code, length};
}

bool shownAsEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

unsigned hex(std::string_view digits) {
    unsigned value = 0;
    for (const char d : digits) {
        check((d >= '0' && d <= '9') || (d >= 'a' && d <= 'f'));
        value = value * 16 + static_cast<unsigned>(d <= '9' ? d - '0' : d - 'a' + 10);
    }
    return value;
}

// The bytes printable() was given, read back from what it made.
std::string unescaped(std::string_view shown) {
    std::string out;
    while (!shown.empty()) {
        if (shown.front() != '\\') {
            out += shown.front();
            shown.remove_prefix(1);
            continue;
        }
        check(shown.size() >= 2);
        const char e = shown[1];
        shown.remove_prefix(2);
        if (e == '\\' || e == 't' || e == 'n' || e == 'r') {
            out += e == '\\' ? '\\' : e == 't' ? '\t' : e == 'n' ? '\n' : '\r';
        } else if (e == 'x') {
            check(shown.size() >= 2);
            const unsigned byte = hex(shown.substr(0, 2));
            check(byte >= 0x80);  // only bytes that are not valid UTF-8 are shown so
            out += static_cast<char>(byte);
            shown.remove_prefix(2);
        } else {
            check(e == 'u' && shown.size() >= 4);
            const char32_t c = hex(shown.substr(0, 4));
            check(shownAsEscape(c) && c != '\t' && c != '\n' && c != '\r');
            appendUtf8(out, c);
            shown.remove_prefix(4);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = skerrow::printable(text);
    for (std::string_view rest = shown; !rest.empty();) {
        const auto decoded = decode(rest);
        check(decoded.has_value() && !shownAsEscape(decoded->first));
        rest.remove_prefix(decoded->second);
    }
    check(unescaped(shown) == text);
    return 0;
}
