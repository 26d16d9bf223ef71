// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printable.hpp"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

TEST(Printable, EscapesEverythingThatCouldForgeALineOrCommandATerminal) {
    struct Case {
        const char* name;
        std::string_view in;
        std::string_view out;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {.name = "plain text and other scripts",
         .in = "ST-00054920 · 22°C Ωμ 😀",
         .out = "ST-00054920 · 22°C Ωμ 😀"},
        {.name = "a fake column and a fake line",
         .in = "ST-1\tfake\nline\r",
         .out = "ST-1\\tfake\\nline\\r"},
        {.name = "terminal escapes",
         .in = "\x1b]0;owned\x07\x1b[2J",
         .out = "\\u001b]0;owned\\u0007\\u001b[2J"},
        {.name = "NUL and DEL", .in = "a\0b\x7f"sv, .out = "a\\u0000b\\u007f"},
        {.name = "C1 controls (CSI as U+009B)",
         .in = "\u0085\u009b31m",
         .out = "\\u0085\\u009b31m"},
        {.name = "bidi overrides, isolates and marks",
         .in = "\u202eabc\u2066\u2069\u200f\u061c",
         .out = "\\u202eabc\\u2066\\u2069\\u200f\\u061c"},
        {.name = "line and paragraph separators",
         .in = "a\u2028b\u2029",
         .out = "a\\u2028b\\u2029"},
        {.name = "a backslash cannot fake an escape", .in = "ST-\\n", .out = "ST-\\\\n"},
        {.name = "invalid UTF-8, overlong and truncated",
         .in = "a\xff\xc0\xaf\xe2\x82",
         .out = "a\\xff\\xc0\\xaf\\xe2\\x82"},
        {.name = "an encoded surrogate", .in = "\xed\xa0\x80", .out = "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printable(c.in), c.out);
    }
}

}  // namespace
}  // namespace skerrow
