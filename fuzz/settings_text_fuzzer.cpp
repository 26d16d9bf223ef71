// SPDX-License-Identifier: GPL-3.0-or-later
// Any settings file's text: what is read from it is written and read again unchanged (keys
// that are not valid UTF-8 once made valid, with U+FFFD), with nothing unreadable; and any set of texts under valid keys is written so
// that it reads back exactly, with nothing reported unreadable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/ini_text.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool validUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || text.size() < length) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

// A key as the settings store gives one: not empty, no empty part, valid UTF-8.
bool validKey(std::string_view key) {
    return !key.empty() && key.front() != '/' && key.back() != '/' && key.find("//") == std::string_view::npos &&
           validUtf8(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file's text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const skerrow::ini::Parsed first = skerrow::ini::parse(text);
    const std::string written = skerrow::ini::write(first.values);
    const skerrow::ini::Parsed second = skerrow::ini::parse(written);
    check(second.problemCount == 0);
    check(skerrow::ini::parse(skerrow::ini::write(second.values)).values == second.values);
    bool keysValid = true;
    for (const auto& [key, value] : first.values) {
        keysValid = keysValid && validKey(key);
    }
    if (keysValid) {
        check(second.values == first.values);
    }

    // The same bytes as keys and texts to write.
    FuzzedDataProvider provider(data, size);
    std::map<std::string, std::string> values;
    while (provider.remaining_bytes() > 0) {
        std::string key = provider.ConsumeRandomLengthString(64);
        std::string value = provider.ConsumeRandomLengthString(256);
        if (validKey(key)) {
            values[std::move(key)] = std::move(value);
        }
    }
    const skerrow::ini::Parsed read = skerrow::ini::parse(skerrow::ini::write(values));
    check(read.problemCount == 0);
    check(read.values == values);
    return 0;
}
