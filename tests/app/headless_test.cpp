#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.hpp"
#include "udp_sender.hpp"
#include "hub_simulator.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("skerrow-headless-" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }

    std::map<std::string, std::string> environment() const {
        return {{"XDG_CONFIG_HOME", (home / "config").string()},
                {"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""}};
    }

    fs::path home;
};

std::optional<nlohmann::json> readJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(file, nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional(json);
}

TEST_F(HeadlessTest, FedByTheSimulatorWritesTheDiagnosticFileAndPrintsTitles) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    const fs::path status = home / "status.json";
    test::ChildProcess app({SKERROW_EXECUTABLE, "--headless", "--diagnostic-output", status.string()},
                           environment());
    ASSERT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("—°\tSkerrow · Discovering local stations\n") != std::string::npos;
    })) << app.out() << app.err();

    std::jthread hub([](std::stop_token stop) {
        std::string error;
        sim::runSimulator({.port = 50222, .stations = 1, .rate = 50, .seed = 9}, stop, error);
    });
    std::optional<nlohmann::json> json;
    ASSERT_TRUE(test::eventually([&] {
        json = readJson(status);
        return json && (*json)["observation_received"] == true;
    })) << app.err();
    EXPECT_TRUE((*json)["station"].get<std::string>().starts_with("ST-"));
    EXPECT_TRUE((*json)["temperature_c"].is_number());
    EXPECT_TRUE((*json)["last_seen"].is_number_float());
    EXPECT_TRUE(app.waitForOutput([](const std::string& out) {
        return out.find("°F\tST-") != std::string::npos && out.find(" · Live LAN weather\n") != std::string::npos;
    })) << app.out();
    hub.request_stop();

    app.signal(SIGTERM);
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
    EXPECT_FALSE(fs::exists(home / "config" / "skerrow" / "skerrow.ini"));  // nothing saved
}

TEST_F(HeadlessTest, RejectsUnknownOptions) {
    test::ChildProcess bad({SKERROW_EXECUTABLE, "--colour"}, environment());
    const auto exit = bad.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(WEXITSTATUS(*exit), 2);
    EXPECT_NE(bad.err().find("unknown option: --colour"), std::string::npos);
}

}  // namespace
}  // namespace skerrow
