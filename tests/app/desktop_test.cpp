// The application on a real X server (run under xvfb-run) with a real system tray (trayer):
// it docks its icon, "--show-popover" opens the panel, packets change the title, clicks
// close the popup, a second launch reopens it, and "Quit" ends the process. On a private
// session bus too, with a real panel whose tray hosts status notifier items.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app_home.hpp"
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

class Desktop : public test::AppHome {
protected:
    Desktop() : AppHome("desktop") {}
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
    // No session bus: a desktop session's own status notifier host must not take the item.
    auto docking = environment();
    docking["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (home / "no-bus").string();
    test::ChildProcess app({SKERROW_EXECUTABLE, "--show-popover"}, docking);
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
    // The icon may have been seen while the tray was still placing it (partly off the screen):
    // click where it is once it lies wholly on the screen.
    ASSERT_TRUE(test::eventually([&] {
        return (icon = dockedIcon()).has_value() && QRect(0, 0, 1280, 800).contains(icon->geometry);
    })) << "the icon is not on the screen";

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
    test::ChildProcess second({SKERROW_EXECUTABLE}, docking);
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

#ifdef XFCE4_PANEL
// A panel whose only plugin is the system tray, which hosts status notifier items; light, so
// that the icon is seen on the light panels the drawing is hardest on.
const char* const kPanelConfig = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="background-style" type="uint" value="1"/>
      <property name="background-rgba" type="array">
        <value type="double" value="0.941"/><value type="double" value="0.941"/>
        <value type="double" value="0.941"/><value type="double" value="1"/>
      </property>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">
      <property name="icon-size" type="int" value="22"/>
    </property>
  </property>
</channel>
)xml";

// Where the badge of a live reading shows on screen, searched in the top rows.
std::optional<QPoint> badge(const QImage& screen, int rows) {
    for (int y = 0; y < std::min(rows, screen.height()); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (std::abs(c.red() - 0x1c) < 8 && std::abs(c.green() - 0x4f) < 8 && std::abs(c.blue() - 0x8c) < 8) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

QStringList registeredItems() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("RegisteredStatusNotifierItems");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    return reply.arguments().value(0).value<QDBusVariant>().variant().toStringList();
}

// The panel starts four seconds after the application, as at many logins: the item appears
// in its status notifier tray, shows a live reading, and a click on it opens the popup.
TEST_F(Desktop, ItemAppearsInAStatusNotifierTrayThatStartsLate) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    const fs::path channel = home / "config" / "xfce4" / "xfconf" / "xfce-perchannel-xml";
    fs::create_directories(channel);
    std::ofstream(channel / "xfce4-panel.xml") << kPanelConfig;
    // The panel's settings service is started by the bus, with the bus's environment.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusMessage update = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    update << QVariant::fromValue(QMap<QString, QString>{
        {QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string())}});
    ASSERT_EQ(QDBusConnection::sessionBus().call(update).type(), QDBusMessage::ReplyMessage);

    test::ChildProcess app({SKERROW_EXECUTABLE}, environment());
    std::this_thread::sleep_for(4s);
    const std::string service = "org.kde.StatusNotifierItem-" + std::to_string(app.pid()) + "-1";
    auto panelEnvironment = environment();
    panelEnvironment.erase("QT_QPA_PLATFORM");
    const auto started = std::chrono::steady_clock::now();
    test::ChildProcess panel({XFCE4_PANEL, "--disable-wm-check"}, panelEnvironment);
    ASSERT_TRUE(test::eventually([&] {
        return registeredItems().join(QLatin1Char(' ')).contains(QString::fromStdString(service));
    })) << "the item did not register with the panel";
    std::printf("item registered with the panel %lld ms after the panel started\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - started).count()));

    std::jthread hub([](std::stop_token stop) {
        std::string error;
        sim::runSimulator({.port = 50222, .rate = 100, .count = 60, .seed = 3}, stop, error);
    });
    std::optional<QPoint> shown;
    ASSERT_TRUE(test::eventually([&] {
        return (shown = badge(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), 30)).has_value();
    })) << "no live reading in the panel";
    hub.join();
    const fs::path artifacts = ARTIFACTS;
    fs::create_directories(artifacts);
    QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 30).save(
        QString::fromStdString((artifacts / "status-notifier-tray.png").string()));

    click(*shown + QPoint(4, 4));
    std::optional<Window> opened;
    ASSERT_TRUE(test::eventually([&] { return (opened = popup()).has_value(); })) << "a click did not open the popup";
    // At the click the panel reports, within the screen (with no window manager here, the
    // panel does not shrink the screen's available area).
    EXPECT_LE(opened->geometry.top(), 40);
    EXPECT_LE(opened->geometry.right(), 1279);
    EXPECT_LE(std::abs(opened->geometry.center().x() - std::max(shown->x(), 196)), 40);

    app.signal(SIGTERM);
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
    panel.signal(SIGTERM);
}
#endif

}  // namespace
}  // namespace skerrow

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
