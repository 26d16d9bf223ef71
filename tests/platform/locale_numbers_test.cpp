// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/locale_numbers.hpp"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Checks that numberForm derives from a QLocale the separators, minus sign and group sizes its
// numbers are written with. The first test compares every field with a fixed table. The second
// passes C-form texts through fromC and takes Qt's own output for the same value as the expected
// result.
TEST(LocaleNumbers, FormOfTheLocale) {
    struct Case {
        const char* locale;
        NumberForm expected;
    };
    const Case cases[] = {
        {"de_DE", {.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "."}},
        // French groups with U+202F, the narrow no-break space of its typography.
        {"fr_FR", {.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "\u202F"}},
        {"ru_RU", {.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "\u00A0"}},
        {"pl_PL", {.decimalSeparator = ",", .minusSign = "-", .groupSeparator = "\u00A0"}},
        {"ja_JP", {.decimalSeparator = ".", .minusSign = "-", .groupSeparator = ","}},
        {"zh_CN", {.decimalSeparator = ".", .minusSign = "-", .groupSeparator = ","}},
        {"sv_SE", {.decimalSeparator = ",", .minusSign = "\u2212", .groupSeparator = "\u00A0"}},
        {"de_CH", {.decimalSeparator = ".", .minusSign = "-", .groupSeparator = "\u2019"}},
        {"hi_IN",
         {.decimalSeparator = ".", .minusSign = "-", .groupSeparator = ",", .higherGroupSize = 2}},
        // Digits other than 0 to 9, English and C: the C form.
        {"ar_EG", {}},
        {"en_US", {}},
        {"en_GB", {}},
        {"en_ZA", {}},
        {"C", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const NumberForm form = numberForm(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(form.decimalSeparator, c.expected.decimalSeparator);
        EXPECT_EQ(form.minusSign, c.expected.minusSign);
        EXPECT_EQ(form.groupSeparator, c.expected.groupSeparator);
        // The table names no groupSize, so this compares with the default of NumberForm;
        // higherGroupSize differs from its default only for hi_IN.
        EXPECT_EQ(form.groupSize, c.expected.groupSize);
        EXPECT_EQ(form.higherGroupSize, c.expected.higherGroupSize);
    }
}

// Long numbers come out as Qt writes them in the locale, short ones stay whole.
TEST(LocaleNumbers, GroupsLikeQtFromFiveDigits) {
    for (const char* name : {"de_DE", "fr_FR", "ru_RU", "ja_JP", "sv_SE", "hi_IN", "pl_PL"}) {
        SCOPED_TRACE(name);
        const QLocale locale{QString::fromLatin1(name)};
        const NumberForm form = numberForm(locale);
        // Nine digits are enough to show the higher groups too: hi_IN gives 12,34,56,789 where
        // de_DE gives 123.456.789.
        EXPECT_EQ(form.fromC("-123456789.5"), locale.toString(-123456789.5, 'f', 1).toStdString());
        QLocale ungrouped = locale;
        // Qt would group four digits as well, as in -1.013,2 for de_DE, while fromC leaves them
        // whole as -1013,2. Grouping is turned off on a copy so that the two can be compared.
        ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
        EXPECT_EQ(form.fromC("-1013.2"), ungrouped.toString(-1013.2, 'f', 1).toStdString());
    }
}

}  // namespace
}  // namespace skerrow
