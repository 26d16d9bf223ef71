// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/number_form.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace skerrow {

namespace {

// Converts numbers between the C spelling and a locale's spelling by rewriting text, without ever
// computing a value, so no digit is lost or rounded. fromC walks the sign, the integer digits and
// then the rest; toC scans typed text from left to right and accepts both spellings. The form that
// texts shown to the user go by is one process-wide object without a lock, set through setCurrent
// and read through current.
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::array<std::string_view, 4> kSpaces = {" ", "\u00A0", "\u202F", "\u2009"};

// The form is built on first use, so it exists even for code that runs during static
// initialisation. current() hands out a reference to this object, so a later setCurrent shows
// through references taken earlier.
NumberForm& currentForm() {
    static NumberForm form;
    return form;
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(std::string_view text) {
    return std::find(kSpaces.begin(), kSpaces.end(), text) != kSpaces.end();
}

// The separators a user may type for `separator` between groups of digits.
std::vector<std::string_view> typedSeparators(const std::string& separator) {
    // Dropping these would change values: a user whose form groups with "." may type "1.5", which
    // has to stay 1.5 and not become 15.
    if (separator.empty() || separator == "." || separator == ",") {
        return {};
    }
    if (isSpace(separator)) {
        return {kSpaces.begin(), kSpaces.end()};
    }
    if (separator == "\u2019") {
        return {separator, "'"};
    }
    return {separator};
}

}  // namespace

std::string NumberForm::fromC(std::string_view text) const {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && digit(text[end])) {
        ++end;
    }
    // Without a digit after the optional sign, as in "—" or "-", there is no number to rewrite.
    if (end == start) {
        return std::string(text);
    }
    std::string out = start == 1 ? minusSign : std::string();
    const std::string_view whole = text.substr(start, end - start);
    if (groupSeparator.empty() || whole.size() < kLeastGroupedDigits) {
        out += whole;
    } else {
        // Group sizes from the right: the first, then the higher ones.
        std::vector<std::size_t> breaks;
        // Break positions are collected from the right: "1234567890" with sizes 3 and 2 gives 7,
        // 5, 3, 1, which read backwards yield 1,23,45,67,890. The lower bound of 1 keeps a zero
        // size from looping forever.
        std::size_t left = whole.size();
        std::size_t size = static_cast<std::size_t>(std::max(1, groupSize));
        while (left > size) {
            left -= size;
            breaks.push_back(left);
            size = static_cast<std::size_t>(std::max(1, higherGroupSize));
        }
        std::size_t from = 0;
        for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
            out += whole.substr(from, *at - from);
            out += groupSeparator;
            from = *at;
        }
        out += whole.substr(from);
    }
    // A point with no digit after it, as in "12.", is text after the number and stays a point.
    if (end + 1 < text.size() && text[end] == '.' && digit(text[end + 1])) {
        out += decimalSeparator;
        ++end;
    }
    out += text.substr(end);
    return out;
}

std::string NumberForm::toC(std::string_view text) const {
    const std::vector<std::string_view> separators = typedSeparators(groupSeparator);
    std::string out;
    bool seenDigit = false;
    std::size_t i = 0;
    const auto at = [&](std::string_view token) {
        return !token.empty() && text.substr(i).starts_with(token);
    };
    while (i < text.size()) {
        // Signs are rewritten only before the first digit; a later dash belongs to the text that
        // follows.
        if (!seenDigit && (at(minusSign) || at(kMinusSign))) {
            out += '-';
            i += at(minusSign) ? minusSign.size() : kMinusSign.size();
            continue;
        }
        if (seenDigit && !out.empty() && digit(out.back())) {
            // The decimal separator is tried before the group separators, and both only straight
            // after a digit.
            if (decimalSeparator != "." && at(decimalSeparator)) {
                out += '.';
                i += decimalSeparator.size();
                continue;
            }
            const auto separator =
                std::find_if(separators.begin(), separators.end(), [&](std::string_view s) {
                    // The digit required after the separator keeps the space before a unit: "54
                    // 321 lx" becomes "54321 lx".
                    return at(s) && i + s.size() < text.size() && digit(text[i + s.size()]);
                });
            if (separator != separators.end()) {
                i += separator->size();
                continue;
            }
        }
        seenDigit = seenDigit || digit(text[i]);
        out += text[i];
        ++i;
    }
    return out;
}

const NumberForm& NumberForm::current() {
    return currentForm();
}

void NumberForm::setCurrent(NumberForm form) {
    currentForm() = std::move(form);
}

}  // namespace skerrow
