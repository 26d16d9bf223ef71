// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_login_item.hpp"
#include "manual_main_queue.hpp"
#include "model/weather_model.hpp"
#include "panel/weather_panel.hpp"
#include "platform/memory_preferences.hpp"

namespace skerrow::panel::test {

using skerrow::test::FakeLoginItem;
using skerrow::test::ManualMainQueue;

// A real model on a hand-driven queue (clock at 2023-11-14 22:13:20 UTC), with a panel
// whose dates are in en_US and UTC.
class PanelTest : public ::testing::Test {
protected:
    static constexpr TimePoint kNow = 1'700'000'000.0;

    // An observation row: 18 positions, time `age` seconds before now; `fields` overrides
    // positions by index with JSON texts ("null", "20.5").
    void observe(const std::string& serial, double age = 10,
                 const std::vector<std::pair<int, std::string>>& fields = {});
    void wind(const std::string& serial, double age, const std::string& rest = "3.0,225.7");
    void ingest(const std::string& json, const std::string& address = "192.168.1.20");

    // The value text of the first row labelled `label`, or "(no row)".
    static std::string rowValue(const Node& tree, const std::string& label);
    // Every text of the tree in order (texts, labels, titles), depth first.
    static std::vector<std::string> texts(const Node& tree);
    static const Node* findText(const Node& tree, const std::string& text);

    std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>(kNow);
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    std::shared_ptr<WeatherModel> model = WeatherModel::create({.queue = queue,
                                                                .preferences = preferences,
                                                                .loginItem = loginItem,
                                                                .clock = queue->clock(),
                                                                .port = 0});
    int terminated = 0;
    std::shared_ptr<const DateTexts> dates = std::make_shared<DateTexts>("en_US", "UTC");
    WeatherPanel panel{model, {.terminate = [this] { ++terminated; }, .dates = dates}};
};

}  // namespace skerrow::panel::test
