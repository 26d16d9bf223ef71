// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "platform/number_form.hpp"

namespace skerrow {

// Sets the form of displayed numbers for one test and puts the C form back after it.
class NumberFormScope {
public:
    explicit NumberFormScope(NumberForm form) { NumberForm::setCurrent(std::move(form)); }
    ~NumberFormScope() { NumberForm::setCurrent({}); }
    NumberFormScope(const NumberFormScope&) = delete;
    NumberFormScope& operator=(const NumberFormScope&) = delete;
};

// The forms of a few locales, as the application reads them from Qt.
inline NumberForm germanNumbers() {
    return {.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "."};
}
inline NumberForm frenchNumbers() {
    return {.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "\u202F"};
}
inline NumberForm swedishNumbers() {
    return {.decimalSeparator = ",", .minusSign = "\u2212", .groupSeparator = "\u00A0"};
}

}  // namespace skerrow
