#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/qt/qt_main_queue.hpp"
#include "platform/qt/settings_preferences.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;

fs::path scratchFile(const char* name) {
    const fs::path folder = fs::temp_directory_path() / ("skerrow-qt-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / name;
    fs::remove(file);
    return file;
}

// Processes events until `done()` or the deadline.
bool processUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

TEST(SettingsPreferences, KeepsTextsAndBooleansAcrossRestarts) {
    const fs::path file = scratchFile("round-trip.ini");
    {
        SettingsPreferences preferences(file);
        EXPECT_EQ(preferences.text("station"), std::nullopt);
        EXPECT_EQ(preferences.boolean("fahrenheit"), std::nullopt);
        EXPECT_FALSE(fs::exists(file));  // reading writes nothing
        preferences.setText("station", "");
        preferences.setBoolean("fahrenheit", false);
        preferences.setText("note", "a, b");
    }
    SettingsPreferences preferences(file);
    EXPECT_EQ(preferences.text("station"), "");
    EXPECT_EQ(preferences.boolean("fahrenheit"), false);
    EXPECT_EQ(preferences.text("note"), "a, b");
    EXPECT_EQ(preferences.boolean("station"), std::nullopt);  // "" is no Boolean
}

TEST(SettingsPreferences, ReadsAnEarlierFileAndTreatsOtherValuesAsAbsent) {
    const fs::path file = scratchFile("earlier.ini");
    fs::copy_file(SKERROW_TEST_DATA "/skerrow-1.0.ini", file);
    SettingsPreferences preferences(file);
    EXPECT_EQ(preferences.text("station"), "ST-00054920");
    EXPECT_EQ(preferences.boolean("fahrenheit"), false);
    EXPECT_EQ(preferences.boolean("imperial"), true);

    std::ofstream(file) << "[General]\nfahrenheit=yes\nimperial=1\nstation=a, b\n";
    SettingsPreferences odd(file);
    EXPECT_EQ(odd.boolean("fahrenheit"), std::nullopt);
    EXPECT_EQ(odd.boolean("imperial"), std::nullopt);
    EXPECT_EQ(odd.text("station"), std::nullopt);  // a list, not a text
}

TEST(QtMainQueue, RunsPostsInOrderOnTheMainThread) {
    QtMainQueue queue;
    std::vector<int> order;
    std::vector<bool> onMain;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) {
            queue.post([&, i] {
                order.push_back(i);
                onMain.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
            });
        }
    });
    poster.join();
    ASSERT_TRUE(processUntil([&] { return order.size() == 100; }));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(std::count(onMain.begin(), onMain.end(), false), 0);
}

TEST(QtMainQueue, RunsDelayedAndRepeatingTasks) {
    QtMainQueue queue;
    int once = 0;
    int repeated = 0;
    queue.after(0.01, [&] { ++once; });
    queue.every(0.01, [&] { ++repeated; });
    ASSERT_TRUE(processUntil([&] { return once == 1 && repeated >= 3; }));
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace skerrow

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
