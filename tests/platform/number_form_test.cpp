// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/number_form.hpp"

#include <string>

#include <gtest/gtest.h>

#include "number_form_scope.hpp"

namespace skerrow {
namespace {

// Checks NumberForm in both directions: fromC rewrites a C-form text for display, and toC turns
// typed text back into the C form. Both take a text with a unit or other words around the number
// and leave those as they are. Tables cover each direction, a round trip joins them, and the last
// test covers the process-wide current form, which NumberFormScope sets for the length of a block.
const NumberForm kIndian{
    .decimalSeparator = ".", .minusSign = "-", .groupSeparator = ",", .higherGroupSize = 2};
const NumberForm kSwiss{.decimalSeparator = ".", .minusSign = "-", .groupSeparator = "\u2019"};

TEST(NumberForm, WritesTheLocalesSeparatorsAndGroupsFromFiveDigits) {
    struct Case {
        const char* name;
        NumberForm form;
        const char* c;
        const char* expected;
    };
    const Case cases[] = {
        {"C form is the text itself", {}, "-12345.67 lux", "-12345.67 lux"},
        {"German decimal", germanNumbers(), "22.4", "22,4"},
        {"German negative", germanNumbers(), "-3.5°C", "-3,5°C"},
        {"negative zero keeps its sign", germanNumbers(), "-0.0°C", "-0,0°C"},
        {"four digits stay whole", germanNumbers(), "1013.2 hPa", "1013,2 hPa"},
        {"five digits are grouped", germanNumbers(), "54321 lux", "54.321 lux"},
        {"French groups with a narrow no-break space", frenchNumbers(), "-1234567.5",
         "-1\u202F234\u202F567,5"},
        {"Swedish minus sign", swedishNumbers(), "-12.5 m", "\u221212,5 m"},
        {"Indian groups of two above the first three", kIndian, "123456789", "12,34,56,789"},
        {"Swiss apostrophe", kSwiss, "29528 ft", "29\u2019528 ft"},
        {"a point not followed by digits is not the number's", germanNumbers(), "12.", "12."},
        {"no number", germanNumbers(), "—", "—"},
        {"not a number", germanNumbers(), "-nan", "-nan"},
        {"infinity", germanNumbers(), "inf hPa", "inf hPa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Grouping starts at five digits: 1013.2 keeps its four together, while 54321 becomes
        // 54.321. With a higherGroupSize of 2, 123456789 is cut from the right into 789, then 56,
        // 34 and 12. Texts without digits, such as "-nan", come back unchanged.
        EXPECT_EQ(c.form.fromC(c.c), c.expected);
    }
}

TEST(NumberForm, ReadsTypedNumbersInTheLocalesFormAndInTheCForm) {
    struct Case {
        const char* name;
        NumberForm form;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"C form in C", {}, "-12.5 m", "-12.5 m"},
        {"C form in German", germanNumbers(), "-12.5 m", "-12.5 m"},
        {"German decimal", germanNumbers(), "-12,5 m", "-12.5 m"},
        {"a German point is left for the caller", germanNumbers(), "1.200", "1.200"},
        {"French narrow no-break space", frenchNumbers(), "1\u202F200 m", "1200 m"},
        {"French typed space", frenchNumbers(), "1 200,5 m", "1200.5 m"},
        {"a space before the unit stays", frenchNumbers(), "350 m", "350 m"},
        {"a space before a sign stays", frenchNumbers(), "12 -3", "12 -3"},
        {"Swedish minus", swedishNumbers(), "\u221212,5", "-12.5"},
        {"U+2212 in any form", {}, "\u221212.5", "-12.5"},
        {"a minus after the number is kept", swedishNumbers(), "12\u2212", "12\u2212"},
        {"Swiss apostrophes", kSwiss, "1'200 ft", "1200 ft"},
        {"Swiss typographic apostrophe", kSwiss, "1\u2019200 ft", "1200 ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A group mark is dropped only between digits: "1 200,5 m" loses its first space and keeps
        // the one before the unit. The German "1.200" could be 1200 or 1.2, so toC returns it as
        // typed. U+2212 becomes "-" only in front of the number, whatever the form.
        EXPECT_EQ(c.form.toC(c.typed), c.expected);
    }
}

TEST(NumberForm, WhatItWritesReadsBack) {
    for (const NumberForm& form :
         {NumberForm{}, germanNumbers(), frenchNumbers(), swedishNumbers(), kIndian, kSwiss}) {
        for (const char* c :
             {"0", "-0.0", "-3.5", "1013.25", "-500", "54321", "-29528.4", "123456789.125"}) {
            const std::string shown = form.fromC(c);
            SCOPED_TRACE(shown);
            // Only a point or comma can be taken for a decimal mark. Spaces and apostrophes are
            // not ambiguous, so French and Swiss texts are checked even when grouped.
            const bool markGroups = form.groupSeparator == "." || form.groupSeparator == ",";
            // German 1013.25 is shown as "1013,25", with no group mark, and is still checked;
            // 54321 is shown as "54.321" and skipped.
            if (markGroups && shown.find(form.groupSeparator) != std::string::npos) {
                continue;  // "54.321" and "54,321" may be decimals: the caller decides
            }
            EXPECT_EQ(form.toC(shown), c);
        }
    }
}

TEST(NumberForm, TheCurrentFormIsTheCFormUntilSet) {
    EXPECT_TRUE(NumberForm::current().isC());
    {
        // The form holds while this object lives; the C form must be back once the block ends.
        const NumberFormScope german(germanNumbers());
        EXPECT_EQ(NumberForm::current(), germanNumbers());
        EXPECT_FALSE(NumberForm::current().isC());
    }
    EXPECT_TRUE(NumberForm::current().isC());
}

}  // namespace
}  // namespace skerrow
