// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/json_text.hpp"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Checks how a JSON text is laid out, cut to a byte limit and compared. Layout and key lookup work
// on the parsed value, with keys sorted, while two texts are equal only if their bytes are, so the
// same value written with other spacing differs.
TEST(JsonText, ShownTextIsCutAtACharacterWithANoteOfWhatWasLeftOut) {
    const JsonText small = JsonText::trusted(R"({"b":1,"a":"x"})");
    EXPECT_EQ(small.pretty(64), small.pretty());
    EXPECT_EQ(small.pretty(), "{\n  \"a\": \"x\",\n  \"b\": 1\n}");

    // "{\n  \"a\": \"" is 10 bytes; then two-byte characters, so a cut at 11 falls inside one.
    const JsonText wide = JsonText::trusted(R"({"a":")" + std::string(2000, 'x').replace(0, 4, "éé") + R"("})");
    const std::string full = *wide.pretty();
    const auto cut = wide.pretty(11);
    ASSERT_TRUE(cut);
    // The search starts at 3 to skip the newline right after the opening brace.
    EXPECT_EQ(cut->substr(0, cut->find('\n', 3)), full.substr(0, 10));
    // The value is 2,000 bytes long, so the full text has 10 + 2000 + 3 = 2013 bytes and the note
    // must say 2,003.
    EXPECT_EQ(cut->substr(10), "\n… " + std::to_string(full.size() - 10).insert(1, ",") +
                                   " more bytes not shown");
    const auto even = wide.pretty(12);
    EXPECT_EQ(even->substr(0, 12), full.substr(0, 12));
}

TEST(JsonText, ComparesAsTheValueAsTheTextShownAndAsBytes) {
    const JsonText text = JsonText::trusted(R"({"type":"hub_status", "seq":2})");
    EXPECT_EQ(text, Json::parse(R"({"seq":2,"type":"hub_status"})"));
    EXPECT_EQ(text, std::string("{\n  \"seq\": 2,\n  \"type\": \"hub_status\"\n}"));
    EXPECT_EQ(text["seq"], 2);
    EXPECT_EQ(text["absent"], nullptr);
    EXPECT_FALSE(text == JsonText::trusted(R"({"type":"hub_status","seq":2})"));  // other bytes
    EXPECT_EQ(JsonText(), Json::object());
}

}  // namespace
}  // namespace skerrow
