// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/translate.hpp"

#include <utility>
#include <vector>

namespace skerrow {

namespace {

// Keeps one lookup for the whole process and sends text requests through it, with English as the
// fallback while it is empty. setTextLookup replaces it, and trText and trCount read it on each
// call. The function-local static is built on first use, so it exists whichever of them runs
// first. withCount and fillArgs fill in placeholders without the lookup.
TextLookup& installed() {
    static TextLookup lookup;
    return lookup;
}

std::string withCount(std::string_view text, long long n) {
    std::string out;
    const std::string count = std::to_string(n);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += count;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void setTextLookup(TextLookup lookup) {
    installed() = std::move(lookup);
}

std::string trText(const char* context, const char* text, const char* disambiguation) {
    const TextLookup& lookup = installed();
    return lookup ? lookup(context, text, disambiguation, -1) : std::string(text);
}

std::string trCount(const char* context, const char* plural, const char* singular, long long n) {
    const std::string english = withCount(n == 1 ? singular : plural, n);
    const TextLookup& lookup = installed();
    if (!lookup) {
        return english;
    }
    // The lookup takes an int, so negative counts become 0 and large ones stop at the int maximum.
    // The English text above keeps the real n.
    const int count = n < 0 ? 0 : n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n);
    std::string shown = lookup(context, plural, nullptr, count);
    // An untranslated text comes back as the source, with or without its count filled in.
    if (shown == plural || shown == withCount(plural, count)) {
        return english;
    }
    return shown;
}

std::string fillArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // "%1" is index 0. With two arguments "%3" fails the test below, so its "%" is copied
            // here and its "3" on the next pass.
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace skerrow
