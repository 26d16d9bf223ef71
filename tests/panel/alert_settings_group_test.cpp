// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "number_form_scope.hpp"
#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

// Drives the alert controls of the settings panel and checks both ends of the path: what a control
// writes to the preferences and what the model then does with it. The fixture looks a control up
// by id in a freshly built tree, so each lookup shows the current state. That lookup replaces the
// stored tree, and a node reference from an earlier call must not be used after it.
class AlertSettingsGroup : public PanelTest {
protected:
    [[nodiscard]] const Node& control(const std::string& id) const {
        tree = panel.settings();
        const Node* node = find(tree, [&](const Node& n) { return n.id == id; });
        EXPECT_NE(node, nullptr) << id;
        return *node;
    }
    mutable Node tree;
};

TEST_F(AlertSettingsGroup, ControlsWriteTheAlertsKeys) {
    control("alert-lightning").control->toggle(true);
    control("alert-heat").control->toggle(true);
    control("alert-all-stations").control->toggle(true);
    control("alert-quiet-from").control->select("22:00");
    control("alert-quiet-to").control->select("06:00");
    EXPECT_TRUE(control("alert-lightning").control->isOn);
    EXPECT_EQ(control("alert-quiet-from").control->selection, "22:00");
    // 23 × 60 = 1380 minutes is 23:00, inside a range that runs from 22:00 past midnight to 06:00.
    EXPECT_TRUE(model->alertSettings().quiet(23 * 60));

    const std::map<std::string, MemoryPreferences::Value> written{
        {"alerts/lightning", true},
        {"alerts/heat", true},
        {"alerts/allStations", true},
        {"alerts/quietFrom", std::string("22:00")},
        {"alerts/quietTo", std::string("06:00")},
    };
    // The whole map is compared, so a control that wrote an extra key would fail here.
    EXPECT_EQ(preferences->values, written);
    control("alert-quiet-to").control->select("");
    EXPECT_EQ(preferences->values["alerts/quietTo"], MemoryPreferences::Value(std::string()));
    EXPECT_FALSE(model->alertSettings().quiet(23 * 60));
}

TEST_F(AlertSettingsGroup, DistanceIsOfferedInTheUsersUnitAndStoredInKilometres) {
    // Selections are kilometres with three decimals whatever unit is shown: 6 × 1.609344 = 9.656.
    EXPECT_EQ(control("alert-lightning-distance").control->selection, "9.656");  // 6 mi
    model->setImperial(false);
    const Node& distance = control("alert-lightning-distance");
    EXPECT_EQ(distance.control->selection, "10.000");
    EXPECT_EQ(distance.control->entries[1].label, "5 km");
    distance.control->select(distance.control->entries[1].tag);
    EXPECT_EQ(preferences->values["alerts/lightningDistanceKm"], MemoryPreferences::Value(std::string("5")));
    EXPECT_EQ(model->alertSettings().distanceKm(false), 5.0);
}

TEST_F(AlertSettingsGroup, TheModelFeedsItsPacketsToTheAlerts) {
    std::vector<Alert> shown;
    model->setAlertShow([&](const Alert& alert) { shown.push_back(alert); });
    control("alert-lightning").control->toggle(true);
    observe("ST-00000001", 5);
    ingest(R"({"type":"evt_strike","serial_number":"ST-00000001","evt":[1700000000,3,500]})");
    ASSERT_EQ(shown.size(), 1U);
    // The second number in the packet is the distance in kilometres: 3 km is 1.86 mi, shown as
    // 1.9.
    EXPECT_EQ(shown[0].body, "1 strike · nearest 1.9 mi · ST-00000001");
    ingest(R"({"type":"evt_strike","serial_number":"ST-00000001","evt":[1700000001,2,500]})");
    queue->advance(5);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(shown[1].update);
    // The update covers both strikes and takes the nearer one, 2 km or 1.24 mi.
    EXPECT_EQ(shown[1].body, "2 strikes · nearest 1.2 mi · ST-00000001");
}

TEST_F(AlertSettingsGroup, AHandSetDistanceShowsInTheLocalesFormAndStaysCInTheFile) {
    const NumberFormScope german(germanNumbers());
    model->setImperial(false);
    AlertSettings settings = model->alertSettings();
    // Set through the model rather than a control, this distance gets an entry at the end of the
    // list.
    settings.lightningDistanceKm = 12.5;
    model->setAlertSettings(settings);
    const Node& distance = control("alert-lightning-distance");
    EXPECT_EQ(distance.control->entries.back().label, "12,5 km");
    // Only the label follows the locale. The selection keeps a point and three decimals, and the
    // stored text is the shorter 12.5.
    EXPECT_EQ(distance.control->selection, "12.500");
    EXPECT_EQ(preferences->values["alerts/lightningDistanceKm"], MemoryPreferences::Value(std::string("12.5")));
}

}  // namespace
}  // namespace skerrow::panel::test
