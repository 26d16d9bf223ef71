// SPDX-License-Identifier: GPL-3.0-or-later
// Texts kept in tables (precipitation types, feels-like, tendencies, Beaufort forces, compass
// points, the tray's tooltip) are marked where they are written and looked up where they are
// shown; both must name the same context and disambiguation, or the translation is never
// found. Every lookup the panel and the model make, in every state, must find its entry in
// the translation sources lupdate made.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "model/status_title.hpp"
#include "model/translate.hpp"
#include "model/unit_choices.hpp"

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;  // context, text, disambiguation

std::string unescaped(std::string text) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

// The entries of a .ts file lupdate wrote (one element per line).
std::set<Key> entries(const std::string& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    std::set<Key> out;
    const std::regex context(R"(<context>\s*<name>([^<]*)</name>([\s\S]*?)</context>)");
    const std::regex message(
        R"(<message[^>]*>\s*<source>([^<]*)</source>\s*(?:<comment>([^<]*)</comment>)?)");
    for (auto c = std::sregex_iterator(text.begin(), text.end(), context);
         c != std::sregex_iterator(); ++c) {
        const std::string body = (*c)[2];
        for (auto m = std::sregex_iterator(body.begin(), body.end(), message);
             m != std::sregex_iterator(); ++m) {
            out.emplace(unescaped((*c)[1]), unescaped((*m)[1]), unescaped((*m)[2]));
        }
    }
    return out;
}

class TranslationKeys : public PanelTest {
protected:
    TranslationKeys() { setTextLookup(lookup_); }
    ~TranslationKeys() override { setTextLookup({}); }

    const std::set<Key> known_ = entries(SKERROW_SOURCE_TS);
    std::set<Key> missing_;
    std::set<Key> seen_;
    TextLookup lookup_ = [this](const char* context, const char* text, const char* disambiguation,
                                int) {
        const Key key{context, text, disambiguation != nullptr ? disambiguation : ""};
        (known_.count(key) != 0 ? seen_ : missing_).insert(key);
        return std::string(text);
    };
    WeatherPanel translated_{model, {.translate = lookup_, .dates = dates}};
};

TEST_F(TranslationKeys, EveryLookupFindsItsEntry) {
    ASSERT_GT(known_.size(), 150U);
    (void)translated_.body();  // no station, settings closed
    (void)StatusTitle::from(*model);
    model->setShowSettings(true);
    for (const bool metric : {false, true}) {
        model->setImperial(!metric);
        model->setFahrenheit(!metric);
        (void)translated_.body();
    }
    model->setWindUnit(WindUnit::Beaufort);
    // Every precipitation type and an unknown one, and each feels-like model.
    const std::vector<std::vector<std::pair<int, std::string>>> observations = {
        {{13, "0"}, {7, "32.2"}, {8, "70"}, {2, "1.0"}},
        {{13, "1"}, {7, "-17.8"}, {8, "60"}, {2, "6.7"}},
        {{13, "2"}, {7, "20.0"}, {8, "50"}, {2, "2.1"}},
        {{13, "3"}, {4, "22"}},
        {{13, "9"}},
    };
    for (const auto& fields : observations) {
        observe("ST-1", 10, fields);
        (void)translated_.body();
    }
    // Three hours of falling pressure and lightning coming nearer: tendency and storm rows.
    model->setShowSettings(false);
    for (int minute = 0; minute <= 180; ++minute) {
        queue->advance(60);
        observe("ST-1", kNow - queue->now(), {{6, std::to_string(1000.0 - minute * 0.015)}});
        if (minute >= 150) {
            const int distance = minute < 165 ? 30 : 5;
            ingest(R"({"type":"evt_strike","serial_number":"ST-1","evt":[)" +
                   std::to_string(static_cast<long long>(queue->now())) + "," +
                   std::to_string(distance) + ",3000]}");
        }
    }
    wind("ST-1", 1);
    translated_.setRaw(true);
    const Node body = translated_.body();
    (void)StatusTitle::from(*model);
    model->setFeelsLikeInTitle(true);
    (void)StatusTitle::from(*model);

    for (const auto& [context, text, disambiguation] : missing_) {
        ADD_FAILURE() << "no entry for " << context << " / \"" << text << "\" / \""
                      << disambiguation << '"';
    }
    // The states reached the lookups that go by a table.
    for (const Key& key :
         {Key{"Readings", "Falling", "pressure tendency"},
          Key{"Readings", "Approaching", "storm movement"},
          Key{"Readings", "Rain + hail", "precipitation type"},
          Key{"Readings", "Unknown", "precipitation type"},
          Key{"Readings", "Feels like · wind chill", ""}, Key{"Units", "NNE", "compass point"},
          Key{"Units", "Light breeze", "Beaufort force"}}) {
        EXPECT_EQ(seen_.count(key), 1U) << std::get<1>(key);
    }
}

}  // namespace
}  // namespace skerrow::panel::test
