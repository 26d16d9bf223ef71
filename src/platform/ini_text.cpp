// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>

namespace skerrow::ini {

namespace {

// Turns INI text into a map of texts and back. For reading, Lines cuts the text into logical
// lines, and parse() follows the section headers, decodes names with unescapedName and values with
// unescaped, and reports what it leaves out. For writing, write() groups the map by section and
// encodes with escapedName and escapedValue. Names and values have separate escape schemes,
// percent codes of UTF-16 units against C-style backslashes, so a change to one encoder needs the
// same change in its decoder. Lines and unescaped must also agree on quotes and backslashes, since
// both walk over the same value.
constexpr std::string_view kGeneral = "General";
// Controls with a letter escape, and their letters, position for position.
constexpr const char* kNamedControls = "\a\b\f\n\r\t\v";
// The order must match kNamedControls, as an index found in one is used in the other: 'n' and the
// line feed are both at 3.
constexpr const char* kNamedEscapes = "abfnrtv";

void appendUtf8(std::string& out, char32_t c) {
    // The size of the code point picks one to four bytes, six bits in each byte after the first:
    // U+20AC becomes E2 82 AC.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Half of a surrogate pair has no UTF-8 form, so U+FFFD is written for it.
        if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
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

// The code point of the UTF-8 sequence at the start of `text` (U+FFFD for a malformed one),
// and its length.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view text) {
    // Needs at least one byte; the caller checks for an empty text.
    const auto lead = static_cast<unsigned char>(text[0]);
    // Continuation bytes and the leads C0 and C1 get length 0. Leads from F5 up fall through to 3
    // and are turned down by the next test.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || (length > 1 && lead >= 0xF5) || text.size() < length) {
        // A length of 1 lets decoding go on at the very next byte, which may start a good
        // character.
        return {0xFFFD, 1};
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length, to catch overlong forms: E0 80 AF decodes to
    // 0x2F, below 0x800, and gives U+FFFD.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {0xFFFD, length};
    }
    return {c, length};
}

bool equalsGeneral(std::string_view text) {
    // The sizes are compared first because std::equal reads as many characters of kGeneral as
    // `text` has.
    return text.size() == kGeneral.size() &&
           std::equal(text.begin(), text.end(), kGeneral.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Up to `maximum` digits of `base` at the start of `text`; consumes them.
char32_t number(std::string_view& text, int base, std::size_t maximum) {
    std::size_t length = 0;
    while (length < maximum && length < text.size() &&
           (base == 16 ? std::isxdigit(static_cast<unsigned char>(text[length])) != 0
                       : text[length] >= '0' && text[length] <= '7')) {
        ++length;
    }
    // Stays 0 when there are no digits, since from_chars then leaves it alone. The callers' limits
    // of 4 hex or 3 octal digits rule out overflow.
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + length, value, base);
    text.remove_prefix(length);
    return value;
}

// A decoded value. When `list` is set, decoding stopped at the first unquoted comma and `text`
// holds only the first item.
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
            // Quotes may open and close anywhere and are dropped: a "b" c reads as a b c.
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
            if (e == '\n' || e == '\r') {
                // A line that goes on: the break is no part of the value.
                if (!raw.empty() && (raw.front() == '\n' || raw.front() == '\r') && raw.front() != e) {
                    raw.remove_prefix(1);
                }
            } else if (const char* named = std::strchr(kNamedEscapes, e); named != nullptr && e != '\0') {
                value.text += kNamedControls[named - kNamedEscapes];
            } else if (e == 'x') {
                // The number is a code point, not a byte: \xe9 becomes the two UTF-8 bytes C3 A9.
                appendUtf8(value.text, number(raw, 16, 4));
            } else if (e >= '0' && e <= '7') {
                // The first octal digit was already consumed as the escape's letter, so step back
                // over it: \101 must read as 65, the letter A.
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
            // Blanks before the first text are dropped here; those at the end stay in `pending`
            // and are never added.
            if (started) {
                pending += c;
            }
        } else {
            // A backslash that is the last character also comes here and is kept as itself.
            value.text += pending;
            pending.clear();
            value.text += c;
            started = true;
        }
    }
    return value;
}

// Section and key names: Qt writes characters other than ASCII letters, digits and "-_."
// as %XX (up to U+00FF) or %UXXXX (UTF-16 units), and '/' as '\\'. A '%' without its
// digits stands for itself.
std::string unescapedName(std::string_view raw) {
    std::string name;
    // First half of a surrogate pair waiting for its second, or 0.
    char32_t highSurrogate = 0;
    const auto isHex = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    };
    while (!raw.empty()) {
        const char c = raw.front();
        std::optional<char32_t> coded;
        if (c == '%') {
            // Four digits follow "%U" and two follow a plain "%": "%U20AC" is the euro sign, "%20"
            // a space.
            const std::size_t digits = raw.size() > 1 && raw[1] == 'U' ? 4 : 2;
            const std::size_t first = digits == 4 ? 2 : 1;
            if (raw.size() >= first + digits && isHex(raw.substr(first, digits))) {
                std::string_view hex = raw.substr(first, digits);
                coded = number(hex, 16, digits);
                raw.remove_prefix(first + digits);
            }
        }
        if (!coded) {
            raw.remove_prefix(1);
            // An ordinary character cannot complete a pair, so the waiting half becomes U+FFFD
            // ahead of it.
            if (highSurrogate != 0) {
                appendUtf8(name, 0xFFFD);
                highSurrogate = 0;
            }
            name += c == '\\' ? '/' : c;
            continue;
        }
        // A code unit: pairs of surrogates make one character.
        const char32_t unit = *coded;
        if (highSurrogate != 0 && unit >= 0xDC00 && unit <= 0xDFFF) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
            appendUtf8(name, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate = 0;
            continue;
        }
        if (highSurrogate != 0) {
            appendUtf8(name, 0xFFFD);
            highSurrogate = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate = unit;
        } else {
            appendUtf8(name, unit);
        }
    }
    if (highSurrogate != 0) {
        appendUtf8(name, 0xFFFD);
    }
    return name;
}

std::string escapedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Writes one UTF-16 unit in the shorter form that holds it: U+00E9 as %E9, U+20AC as %U20AC.
    const auto unit = [&](char32_t u) {
        if (u > 0xFF) {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += kHex[(u >> shift) & 0xF];
            }
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    };
    while (!name.empty()) {
        // A malformed byte decodes to U+FFFD, so it is written as %UFFFD and does not come back as
        // it was.
        const auto [c, length] = decodeUtf8(name);
        name.remove_prefix(length);
        // The range test must come first, as isalnum accepts only values that fit an unsigned
        // char.
        if (c < 0x80 && (std::isalnum(static_cast<int>(c)) != 0 || c == '-' || c == '_' || c == '.')) {
            out += static_cast<char>(c);
        } else if (c == '/') {
            out += '\\';
        } else if (c >= 0x10000) {
            // Splits the character into a surrogate pair, which unescapedName joins again: U+1F600
            // becomes %UD83D%UDE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

std::string escapedValue(std::string_view text) {
    std::string body;
    // Outside quotes, reading drops spaces at either end. Tabs need no quotes, being written as
    // \t.
    bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (text.starts_with('@')) {
        body += '@';  // Qt reads a leading '@' as a type tag unless doubled
    }
    bool afterHex = false;  // a hex digit right after \xNN would be read as part of it
    for (const char c : text) {
        const bool hexDigit = std::isxdigit(static_cast<unsigned char>(c)) != 0;
        // The byte 01 followed by "A" is written \x01\x41; as \x01A it would be read as the single
        // number 0x1A. The flag stays set, so a further hex digit is coded too.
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
            // strchr also finds the terminating NUL of its string, so a NUL character is kept from
            // the search and gets the \x form below.
            body += '\\';
            body += kNamedEscapes[named - kNamedControls];
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            body += "\\x";
            body += kHex[static_cast<unsigned char>(c) >> 4];
            body += kHex[c & 0xF];
            afterHex = true;
        } else {
            // Outside quotes a comma would make the value a list and a semicolon would cut it off.
            // Bytes of UTF-8 sequences pass through unchanged.
            quote = quote || c == ',' || c == ';' || c == '=';
            body += c;
        }
    }
    return quote ? "\"" + body + "\"" : body;
}

}  // namespace

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmedAll(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The lines as Qt's INI reading splits them: at CR, LF or CRLF outside double quotes; a
// backslash takes the next character with it (a line break too, which continues the line);
// a ';' outside quotes ends the line's content, and a line that starts with one is a
// comment.
class Lines {
public:
    // Only a view is kept: the text must outlive this object and the lines it returns, which point
    // into it.
    explicit Lines(std::string_view text) : text_(text) {}

    struct Line {
        std::string_view text;
        std::size_t equals = std::string_view::npos;  // the first '=' outside quotes
        std::size_t number = 0;                       // from 1
        bool unclosedQuote = false;                   // it runs to the end of the text
    };

    // Skips white space, blank lines included, then scans to the end of one logical line and
    // leaves pos_ there. A line break or semicolon inside quotes does not end it, so one Line can
    // span several lines of the file. Returns nothing at the end of the text.
    std::optional<Line> next() {
        std::size_t i = pos_;
        while (i < text_.size() && isSpace(text_[i])) {
            ++i;
        }
        std::size_t start = i;
        Line line;
        bool quoted = false;
        while (i < text_.size()) {
            const char c = text_[i++];
            if (c == '=') {
                if (!quoted && line.equals == std::string_view::npos) {
                    // Relative to the line's start, with `i` already past the '=': for "key=v"
                    // this is 3.
                    line.equals = i - 1 - start;
                }
            } else if (c == '\n' || c == '\r') {
                if (i == start + 1) {
                    ++start;
                } else if (!quoted) {
                    // Leaves the break out of the line; the next call skips it as white space.
                    --i;
                    break;
                }
            } else if (c == '\\') {
                if (i < text_.size()) {
                    const char e = text_[i++];
                    // CR and LF together are one break, so a backslash before them must take both
                    // or the second would end the line.
                    if (i < text_.size() && ((e == '\n' && text_[i] == '\r') || (e == '\r' && text_[i] == '\n'))) {
                        ++i;
                    }
                }
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ';') {
                if (i == start + 1) {
                    // A comment line is skipped with the white space after it, and the scan starts
                    // afresh at the next content within the same call.
                    while (i < text_.size() && text_[i] != '\n' && text_[i] != '\r') {
                        ++i;
                    }
                    while (i < text_.size() && isSpace(text_[i])) {
                        ++i;
                    }
                    start = i;
                    line.equals = std::string_view::npos;
                } else if (!quoted) {
                    // The next call then starts on the ';' and skips the rest as a comment line.
                    --i;
                    break;
                }
            }
        }
        pos_ = i;
        // Nothing but white space and comments was left. A line that is returned has at least one
        // character, which parse() relies on when it looks at the first.
        if (i == start) {
            return std::nullopt;
        }
        line.unclosedQuote = quoted;
        line.text = text_.substr(start, i - start);
        line.number = lineNumberAt(start);
        return line;
    }

private:
    // Counts line breaks (CRLF as one) up to `offset`, going on from the last count.
    std::size_t lineNumberAt(std::size_t offset) {
        for (; counted_ < offset; ++counted_) {
            const char c = text_[counted_];
            if (c == '\n' || (c == '\r' && (counted_ + 1 >= text_.size() || text_[counted_ + 1] != '\n'))) {
                ++breaks_;
            }
        }
        return breaks_ + 1;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t counted_ = 0;
    std::size_t breaks_ = 0;
};

}  // namespace

Parsed parse(std::string_view text) {
    Parsed parsed;
    std::string section;
    Lines lines(text);
    while (const std::optional<Lines::Line> line = lines.next()) {
        const auto problem = [&](const char* what) {
            if (++parsed.problemCount <= Parsed::kProblemsKept) {
                parsed.problems.push_back("line " + std::to_string(line->number) + ": " + what);
            }
        };
        if (line->text.front() == '[') {
            // As Qt reads it: up to the first ']' or the end of the line; "General" in any
            // case is the top level, and "%General" a section of that name.
            const std::string_view name = trimmedAll(line->text.substr(1, line->text.find(']') - 1));
            if (equalsGeneral(name)) {
                section.clear();
            } else if (name.starts_with('%') && equalsGeneral(name.substr(1))) {
                // The mark is taken off by hand, because unescapedName would keep a '%' that has
                // no hex digits after it.
                section = name.substr(1);
            } else {
                section = unescapedName(name);
            }
            continue;
        }
        if (line->equals == std::string_view::npos) {
            problem("no key=value");
            continue;
        }
        if (line->unclosedQuote) {
            problem("a double quote that is not closed");
            continue;
        }
        // Trimmed before decoding, so a space coded as %20 at either end of a key survives.
        const std::string key = unescapedName(trimmedAll(line->text.substr(0, line->equals)));
        const std::string path = section.empty() ? key : section + "/" + key;
        // Turns down paths with an empty part, such as "a/" or "a//b". The test for an empty key
        // comes first, so front() and back() have a character to read.
        if (key.empty() || path.front() == '/' || path.back() == '/' ||
            path.find("//") != std::string::npos) {
            problem("no key=value");
            continue;
        }
        Value value = unescaped(trimmedAll(line->text.substr(line->equals + 1)));
        if (value.list) {
            problem("a list of values, not one text");
            continue;
        }
        // The doubled form must be tested first: "@@x" is the text "@x", while a single '@' marks
        // another type.
        if (value.text.starts_with("@@")) {
            value.text.erase(0, 1);
        } else if (value.text.starts_with('@')) {
            problem("a value of a type other than text");
            continue;
        }
        // A path that occurs twice keeps its last value.
        parsed.values[path] = std::move(value.text);
    }
    return parsed;
}

std::string write(const std::map<std::string, std::string>& values) {
    std::map<std::string, std::string> sections;  // section (empty for General) -> its lines
    for (const auto& [path, value] : values) {
        // Only the first slash separates the section: "a/b/c" goes to section "a" with the key
        // "b/c", written as b\c.
        const auto slash = path.find('/');
        const std::string section = slash == std::string::npos ? "" : path.substr(0, slash);
        const std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
        sections[section] += escapedName(key) + "=" + escapedValue(value) + "\n";
    }
    std::string text;
    // The map is sorted and the empty name comes first, so [General] leads when it has any keys.
    for (const auto& [section, lines] : sections) {
        // A section named "General" in any case is marked with '%', as Qt marks it.
        const std::string header = section.empty()           ? std::string(kGeneral)
                                   : equalsGeneral(section) ? "%" + section
                                                            : escapedName(section);
        // A blank line separates sections: a=1 and net/host=x give [General], a=1, a blank line,
        // [net], host=x.
        text += (text.empty() ? "" : "\n") + ("[" + header + "]\n") + lines;
    }
    return text;
}

}  // namespace skerrow::ini
