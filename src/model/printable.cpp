// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printable.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace skerrow {

namespace {

// Walks the text from the front, one UTF-8 character at a time. decode checks the character at the
// front and reports its code and byte length; printable then copies those bytes or writes an
// escape in their place. When decode fails, one byte is escaped and decoding resumes at the next.
// The view shrinks on every pass, which is what ends the loop.
struct Decoded {
    char32_t code;
    std::size_t length;
};

// The UTF-8 character at the start of `text`, or nullopt for a byte that does not begin a
// valid, shortest-form sequence.
std::optional<Decoded> decode(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Needs at least one byte in `text`; printable calls only while its view is not empty.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // The minimum rejects overlong forms: C0 AF decodes to 0x2F, which is below 0x80 and belongs
    // in one byte. Surrogate codes are not characters in UTF-8.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{code, length};
}

bool mustEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F)  // C0, DEL, C1
           || c == 0x061C                        // Arabic letter mark
           || c == 0x200E || c == 0x200F         // left-to-right and right-to-left marks
           || (c >= 0x2028 && c <= 0x202E)       // line/paragraph separators, embeddings, overrides
           || (c >= 0x2066 && c <= 0x2069);      // isolates
}

void appendHex(std::string& out, unsigned value, int digits) {
    static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    // Highest digit first: for 0x1b and two digits the shifts are 4 and 0, giving "1" then "b".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kDigits[(value >> shift) & 0xFu];
    }
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto decoded = decode(text);
        if (!decoded) {
            out += "\\x";
            appendHex(out, static_cast<std::uint8_t>(text[0]), 2);
            // Drops one byte only, since the next may start a valid character: E2 41 becomes \xe2
            // followed by A.
            text.remove_prefix(1);
            continue;
        }
        const char32_t c = decoded->code;
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (mustEscape(c)) {
            out += "\\u";
            // Four digits are enough, as the largest code mustEscape accepts is 0x2069.
            appendHex(out, static_cast<unsigned>(c), 4);
        } else {
            out.append(text.substr(0, decoded->length));
        }
        text.remove_prefix(decoded->length);
    }
    return out;
}

}  // namespace skerrow
