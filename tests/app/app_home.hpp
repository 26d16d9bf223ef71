// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test that runs the real application: a private runtime folder (mode 0700, where the
// single-instance socket goes) and configuration folder of its own, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace skerrow::test {

class AppHome : public ::testing::Test {
protected:
    explicit AppHome(const std::string& name)
        : home(std::filesystem::temp_directory_path() / ("skerrow-" + name + "-" + std::to_string(getpid()))) {}

    void SetUp() override {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "runtime");
        std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    // The environment of the application under test, on the X server the test runs on.
    [[nodiscard]] std::map<std::string, std::string> environment() const {
        return {{"XDG_RUNTIME_DIR", (home / "runtime").string()},
                {"XDG_CONFIG_HOME", (home / "config").string()},
                {"QT_QPA_PLATFORM", "xcb"}};
    }

    const std::filesystem::path home;
};

}  // namespace skerrow::test
