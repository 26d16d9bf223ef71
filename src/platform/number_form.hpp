// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace skerrow {

// How the user's locale writes a number: its decimal separator, its minus sign and its digit
// grouping. Digits stay 0 to 9. The default is the C form ("-1234.5"), which every text read
// by programs (headless lines, saved settings, tags) keeps whatever the locale.
//
// Grouping starts at five integer digits, so readings such as "1013,2 hPa" or "2962 m" stay
// whole as weather services print them, while "54 321 lx" is grouped.
struct NumberForm {
    std::string decimalSeparator = ".";
    std::string minusSign = "-";
    std::string groupSeparator;  // empty: never grouped
    int groupSize = 3;           // digits in the group left of the decimal separator
    int higherGroupSize = 3;     // digits in each group further left (2 in India)

    static constexpr int kLeastGroupedDigits = 5;

    // `text` as units::fixed writes it ("-1234.5": an optional "-", digits, optionally "."
    // and digits, anything after kept as it is) in this form. Other text is returned as is.
    [[nodiscard]] std::string fromC(std::string_view text) const;
    // A number the user typed, in this form or in the C form, with its minus sign (this
    // form's, "-" or U+2212) as "-", its decimal separator as "." and the group separators
    // between digits left out, so that from_chars reads it. Only separators that cannot be
    // a decimal mark ("." and "," never) are left out; a space or a no-break space counts
    // as one where the form groups with a space. Text after the number is kept as it is.
    [[nodiscard]] std::string toC(std::string_view text) const;

    [[nodiscard]] bool isC() const { return *this == NumberForm{}; }

    // The form of the texts the user reads; the C form until the application sets the
    // locale's at start-up. Set it on the main thread before any text is formed.
    static const NumberForm& current();
    static void setCurrent(NumberForm form);

    bool operator==(const NumberForm&) const = default;
};

}  // namespace skerrow
