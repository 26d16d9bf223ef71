// The application on a real X server (run under xvfb-run) with a real system tray (trayer):
// it docks its icon, "--show-popover" opens the panel, packets change the title, clicks
// close the popup, a second launch reopens it, and "Quit" ends the process.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.hpp"
#include "x11_windows.hpp"
#include "udp_sender.hpp"
#include "hub_simulator.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::Window;
using test::windows;
using test::popup;
using test::dockedIcon;
using test::run;

QImage grab(unsigned long id) {
    return QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(id)).toImage();
}

void click(const QPoint& point) {
    run("xdotool mousemove " + std::to_string(point.x()) + " " + std::to_string(point.y()) + " click 1");
}

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("skerrow-desktop-" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "runtime");
        fs::permissions(home / "runtime", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(home); }

    std::map<std::string, std::string> environment() const {
        return {{"XDG_RUNTIME_DIR", (home / "runtime").string()},
                {"XDG_CONFIG_HOME", (home / "config").string()},
                {"QT_QPA_PLATFORM", "xcb"}};
    }

    fs::path home;
};

TEST_F(Desktop, TrayPopupTitleReopenAndQuit) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    test::ChildProcess tray({TRAYER, "--edge", "top", "--align", "right", "--widthtype", "request",
                             "--height", "28", "--transparent", "false", "--tint", "0x303030"},
                            environment());
    ASSERT_TRUE(test::eventually([] {
        const auto all = windows();
        return std::any_of(all.begin(), all.end(), [](const Window& w) { return w.name == "panel"; });
    })) << "trayer did not start";

    const auto started = std::chrono::steady_clock::now();
    test::ChildProcess app({SKERROW_EXECUTABLE, "--show-popover"}, environment());
    std::optional<Window> icon;
    ASSERT_TRUE(test::eventually([&] { return (icon = dockedIcon()).has_value(); })) << app.err();
    const auto docked = std::chrono::steady_clock::now();
    std::printf("tray icon docked %lld ms after start\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(docked - started).count()));

    std::optional<Window> panel;
    ASSERT_TRUE(test::eventually([&] { return (panel = popup()).has_value(); })) << "--show-popover";
    EXPECT_GE(std::chrono::steady_clock::now() - started, 900ms);  // about a second after launch
    // Under the icon, inside the screen.
    EXPECT_GE(panel->geometry.top(), icon->geometry.bottom());
    EXPECT_LE(panel->geometry.right(), 1279);

    const QImage before = grab(icon->id);
    std::jthread hub([](std::stop_token stop) {
        std::string error;
        sim::runSimulator({.port = 50222, .rate = 100, .count = 60, .seed = 3}, stop, error);
    });
    EXPECT_TRUE(test::eventually([&] { return grab(icon->id) != before; })) << "the title did not change";
    hub.join();

    // A click elsewhere closes the popup; a click on the icon opens it, and closes it again
    // without opening it once more.
    click({300, 500});
    EXPECT_TRUE(test::eventually([] { return !popup(); })) << "click elsewhere";
    // The popup's pointer grab may outlive its window by a moment on a busy machine, and a
    // click in that moment goes to the closed popup; the user would click again.
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
        click(icon->geometry.center());
        opened = test::eventually([] { return popup().has_value(); }, 3s);
    }
    EXPECT_TRUE(opened) << "click on the icon";
    click(icon->geometry.center());
    EXPECT_TRUE(test::eventually([] { return !popup(); })) << "second click on the icon";
    std::this_thread::sleep_for(500ms);  // a reopen would show by now
    EXPECT_FALSE(popup()) << "the popup came back";

    // A second launch asks the running application to open its panel, then exits.
    test::ChildProcess second({SKERROW_EXECUTABLE}, environment());
    const auto secondExit = second.waitForExit();
    ASSERT_TRUE(secondExit);
    EXPECT_TRUE(WIFEXITED(*secondExit) && WEXITSTATUS(*secondExit) == 0) << second.err();
    ASSERT_TRUE(test::eventually([&] { return (panel = popup()).has_value(); })) << "reopen";

    const fs::path artifacts = ARTIFACTS;
    fs::create_directories(artifacts);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString((artifacts / "desktop.png").string()));

    // "Quit", at the right end of the footer.
    click({panel->geometry.right() - 24, panel->geometry.bottom() - 18});
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit) << "Quit did not end the application";
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
    tray.signal(SIGTERM);
}

}  // namespace
}  // namespace skerrow

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
