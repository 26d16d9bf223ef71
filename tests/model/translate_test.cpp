// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/translate.hpp"

namespace skerrow {
namespace {

// Values come from the network (station serials): one that holds "%2" stays as it is.
TEST(FillArgs, ReplacesEachPlaceOnceAndNeverInsideAnArgument) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    // An argument holding "%2" is copied as it is, so "ST-%2" survives although a second argument
    // exists. A place without an argument, such as %3 with one value, stays in the text, and so
    // does a percent sign with no digit after it.
    const Case cases[] = {
        {"%1 · Live LAN weather", {"ST-1"}, "ST-1 · Live LAN weather"},
        {"No observation from %1 for %2 min", {"ST-%2", "7"}, "No observation from ST-%2 for 7 min"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1 and %3", {"x"}, "x and %3"},
        {"100% %1", {"y"}, "100% y"},
        {"%", {}, "%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillArgs(c.pattern, c.args), c.expected) << c.pattern;
    }
}

// The plural pattern is passed before the singular. Only a count of 1 takes the singular, so 0
// gives "0 strikes".
TEST(TrCount, EnglishPicksTheSingularForOneWithoutALookup) {
    EXPECT_EQ(trCount("Alerts", "%n strikes", "%n strike", 1), "1 strike");
    EXPECT_EQ(trCount("Alerts", "%n strikes", "%n strike", 0), "0 strikes");
    EXPECT_EQ(trCount("Alerts", "%n strikes", "%n strike", 12), "12 strikes");
    EXPECT_EQ(trText("Readings", "Humidity"), "Humidity");
}

}  // namespace
}  // namespace skerrow
