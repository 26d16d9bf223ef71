// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/housekeeper.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

namespace fs = std::filesystem;

// Runs a Housekeeper, which writes files off the calling thread, against a real folder and checks
// what ends up on disk. Each test gets an empty folder of its own, removed afterwards. One test
// reads a file over and over while newer versions replace it; the other collects the failures
// handed to a callback and then destroys the housekeeper with a write still queued. Files are read
// back only as whole texts, so a partial write shows as a mismatch.
class HousekeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("skerrow-housekeeper-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left; a folder that isn't there
        // is no error.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Version `n` of the file: its number, then enough of its last digit to make any mix
    // of two versions, or a version cut short, show.
    static std::string version(int n) {
        const std::string number = std::to_string(n);
        // version(123) is "123", a line end and 100,000 times the digit 3.
        return number + "\n" + std::string(100'000, number.back());
    }

    fs::path folder;
};

TEST_F(HousekeeperTest, WritesTheNewestWholeAndNeverGoesBack) {
    const fs::path file = folder / "status.json";
    Housekeeper housekeeper;
    std::atomic<bool> done = false;
    std::vector<std::string> faults;
    int seen = 0;
    // Only this thread touches faults and seen until join(), so neither needs a lock; done is
    // shared and therefore atomic.
    std::thread reader([&] {
        while (!done) {
            const std::string text = read(file);
            if (text.empty()) {
                continue;  // not written yet
            }
            // stoi stops at the line end, so only the number is read.
            const int n = std::stoi(text);
            if (text != version(n)) {
                faults.push_back("version " + std::to_string(n) + " not whole");
            } else if (n < seen) {
                faults.push_back(std::to_string(n) + " after " + std::to_string(seen));
            }
            seen = std::max(seen, n);
        }
    });
    constexpr int kVersions = 300;
    for (int n = 1; n <= kVersions; ++n) {
        housekeeper.write(file, version(n));
    }
    // The last version must be on disk before the reader stops and the file is compared.
    housekeeper.wait();
    done = true;
    reader.join();
    EXPECT_EQ(read(file), version(kVersions));
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Replaced whole each time, with no temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(HousekeeperTest, ReportsFailuresAndFinishesAWaitingWriteWhenItEnds) {
    std::vector<std::string> failures;
    const fs::path missing = folder / "no-such-folder" / "status.json";
    const fs::path file = folder / "status.json";
    {
        Housekeeper housekeeper([&](const fs::path& path, std::error_code failure) {
            failures.push_back(path.string() + ": " + failure.message());
        });
        housekeeper.write(missing, "x");
        housekeeper.wait();
        housekeeper.releaseMemory();
        housekeeper.write(file, "last");
    }
    // Exactly one entry: the later write to the good path adds none.
    EXPECT_EQ(failures, std::vector<std::string>{missing.string() + ": No such file or directory"});
    EXPECT_EQ(read(file), "last");
}

}  // namespace
}  // namespace skerrow
