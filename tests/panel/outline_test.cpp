// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-panel outlines for the canonical states, compared with reviewed files in outlines/.
// Set SKERROW_UPDATE_OUTLINES=1 to rewrite the files after an intended change.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

// Compares the panel, written out as text, with one stored file per state. A test brings the model
// to a state through ingested packets and setters, or switches the panel itself, and calls
// expectOutline last, because panel.body() is built there from whatever has been reached so far.
// The fixture's hand-driven clock starts at kNow, so ages and times do not depend on when the
// tests run.
class PanelOutline : public PanelTest {
protected:
    void expectOutline(const std::string& name) {
        const std::string actual = outline(panel.body());
        const std::string path = std::string(SKERROW_OUTLINES) + "/" + name + ".txt";
        // The variable need only exist, so even the value 0 turns rewriting on, and the method
        // then returns before any comparison. Otherwise a missing file ends this method at the
        // ASSERT, not the calling test.
        if (std::getenv("SKERROW_UPDATE_OUTLINES") != nullptr) {
            std::ofstream(path) << actual;
            return;
        }
        std::ifstream file(path);
        ASSERT_TRUE(file) << "missing " << path;
        std::stringstream expected;
        expected << file.rdbuf();
        EXPECT_EQ(actual, expected.str()) << "outline of " << name;
    }

    // The device_status stamp, 1699999990, is kNow - 10, the same second as the observation; the
    // wind is 2 s old.
    void fullStation() {
        ingest(R"({"type":"hub_status","serial_number":"HB-00000001","firmware_revision":"194",
                   "uptime":7736540,"rssi":-32,"reset_flags":"PIN,SFT,HRDFLT","seq":770642,
                   "radio_stats":[22,1,0,3,601]})");
        ingest(R"({"type":"device_status","serial_number":"ST-00054920","hub_sn":"HB-00000001",
                   "timestamp":1699999990,"uptime":68453,"voltage":2.709,"firmware_revision":165,
                   "rssi":-68,"hub_rssi":-61,"sensor_status":655360,"debug":0})");
        observe("ST-00054920", 10);
        wind("ST-00054920", 2);
    }
};

TEST_F(PanelOutline, NoStation) {
    expectOutline("no-station");
}

TEST_F(PanelOutline, OneFullStationLive) {
    fullStation();
    expectOutline("live");
}

TEST_F(PanelOutline, OneFullStationStale) {
    fullStation();
    // Leaves the observation 210 s old and the wind 202 s.
    queue->advance(200);
    expectOutline("stale");
}

TEST_F(PanelOutline, DiscoveredWaitingForTemperature) {
    wind("ST-00054920", 2);
    expectOutline("waiting-for-temperature");
}

TEST_F(PanelOutline, TwoStationsWithThePicker) {
    observe("ST-00000200", 10);
    observe("ST-00000100", 10);
    model->setFahrenheit(false);
    model->setImperial(false);
    expectOutline("two-stations");
}

TEST_F(PanelOutline, SettingsOpenWithAnErrorLine) {
    loginItem->failure = std::make_error_code(std::errc::not_a_directory);
    model->setLogin(true);
    model->setShowSettings(true);
    expectOutline("settings-with-error");
}

TEST_F(PanelOutline, ThreeHoursSinceLaunchWithUnitsChosen) {
    model->setFahrenheit(false);
    model->setImperial(false);
    model->setWindUnit(WindUnit::Beaufort);
    model->setElevation(350.0);
    for (int minute = 0; minute <= 180; ++minute) {
        // The age is zero or negative here because the clock runs ahead of kNow, and observe turns
        // it back into the current time: at minute 30 it is -1800, which gives the stamp
        // 1700001800.
        observe("ST-00054920", kNow - queue->now(),
                {{6, std::to_string(1000.0 + minute * 0.01)}, {7, std::to_string(10.0 + minute % 30 * 0.1)},
                 {12, minute % 60 == 0 ? "0.2" : "0"}});
        // Strikes come at minutes 0, 45, 90, 135 and 180; integer division makes their second
        // values 30, 26, 21, 17 and 12.
        if (minute % 45 == 0) {
            ingest(R"({"type":"evt_strike","serial_number":"ST-00054920","evt":[)" +
                   std::to_string(static_cast<long long>(queue->now())) + R"(,)" + std::to_string(30 - minute / 10) +
                   R"(,3000]})");
        }
        queue->advance(60);
    }
    model->setShowSettings(true);
    expectOutline("since-launch");
}

TEST_F(PanelOutline, Events) {
    observe("ST-00054920", 10);
    ingest(R"({"type":"evt_precip","serial_number":"ST-00054920","evt":[1699999000]})");
    ingest(R"({"type":"evt_strike","serial_number":"ST-00054920","evt":[1699999500,12,3000]})");
    expectOutline("events");
}

TEST_F(PanelOutline, DiagnosticsExpandedWithAHubRecord) {
    fullStation();
    panel.setRaw(true);
    expectOutline("diagnostics-expanded");
}

}  // namespace
}  // namespace skerrow::panel::test
