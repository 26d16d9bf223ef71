// SPDX-License-Identifier: GPL-3.0-or-later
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
    const bool changed = test::eventually([&] { return grab(icon->id) != before; });
    if (!changed) {
        fs::create_directories(ARTIFACTS);
        before.save(QString::fromStdString((fs::path(ARTIFACTS) / "docked-before.png").string()));
        grab(icon->id).save(QString::fromStdString((fs::path(ARTIFACTS) / "docked-after.png").string()));
    }
    EXPECT_TRUE(changed) << "the title did not change" << app.err();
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
std::string panelConfig(const std::string& position = "p=6;x=0;y=0", int length = 100) {
    std::string config = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="@POSITION@"/>
      <property name="length" type="uint" value="@LENGTH@"/>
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
    config.replace(config.find("@POSITION@"), 10, position);
    config.replace(config.find("@LENGTH@"), 8, std::to_string(length));
    return config;
}

// Where the badge of a live reading shows on screen, searched in the top rows.
std::optional<QPoint> badge(const QImage& screen, int rows) {
    for (int y = 0; y < std::min(rows, screen.height()); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (std::abs(c.red() - 0x2a) < 8 && std::abs(c.green() - 0x73) < 8 && std::abs(c.blue() - 0xc0) < 8) {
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
    std::ofstream(channel / "xfce4-panel.xml") << panelConfig();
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

// Starts xfce4-panel with `config`, its settings service started by the bus with our
// configuration folder, and waits for its window at the top or the bottom of the screen (it
// shows at the top left for a moment first).
std::optional<QRect> startPanel(std::optional<test::ChildProcess>& panel, const std::string& config, bool top,
                                const fs::path& home, std::map<std::string, std::string> environment) {
    const fs::path channel = home / "config" / "xfce4" / "xfconf" / "xfce-perchannel-xml";
    fs::create_directories(channel);
    std::ofstream(channel / "xfce4-panel.xml") << config;
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusMessage update = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    update << QVariant::fromValue(QMap<QString, QString>{
        {QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string())}});
    if (QDBusConnection::sessionBus().call(update).type() != QDBusMessage::ReplyMessage) {
        return std::nullopt;
    }
    environment.erase("QT_QPA_PLATFORM");
    panel.emplace(std::vector<std::string>{XFCE4_PANEL, "--disable-wm-check"}, environment);
    std::optional<QRect> place;
    test::eventually([&] {
        for (const Window& w : windows()) {
            if (w.name == "xfce4-panel" && w.geometry.width() >= 300 &&
                (top ? w.geometry.top() == 0 : w.geometry.bottom() == 799)) {
                place = w.geometry;
            }
        }
        return place.has_value();
    });
    return place;
}

// The bounding box of the live badge's colour inside `area` of the screen.
std::optional<QRect> badgeIn(const QRect& area) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (std::abs(c.red() - 0x2a) < 8 && std::abs(c.green() - 0x73) < 8 && std::abs(c.blue() - 0xc0) < 8) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

struct PlacementCase {
    std::string name;
    bool top;
    std::string scale;  // QT_SCALE_FACTOR; empty for none
    bool dpi192;        // Xft.dpi: 192 in the X server's resources
};

class Placement : public Desktop, public testing::WithParamInterface<PlacementCase> {};

// A real panel, at the top or the bottom of the screen, half as wide, centred; the
// application scaled by QT_SCALE_FACTOR or by the X resources' Xft.dpi, the panel not. A
// click on the item opens the popup next to the icon beyond the panel, over neither.
TEST_P(Placement, PopupOpensNextToTheIconBeyondThePanel) {
    const PlacementCase& c = GetParam();
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    if (c.dpi192) {
        run("xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t192\n'");
    }
    std::optional<test::ChildProcess> panel;
    const std::optional<QRect> strip =
        startPanel(panel, panelConfig(c.top ? "p=9;x=640;y=15" : "p=10;x=640;y=785", 50), c.top, home,
                   environment());
    ASSERT_TRUE(strip) << "the panel did not start";

    auto appEnvironment = environment();
    if (!c.scale.empty()) {
        appEnvironment["QT_SCALE_FACTOR"] = c.scale;
    }
    test::ChildProcess app({SKERROW_EXECUTABLE}, appEnvironment);
    const std::string service = "org.kde.StatusNotifierItem-" + std::to_string(app.pid()) + "-1";
    ASSERT_TRUE(test::eventually([&] {
        return registeredItems().join(QLatin1Char(' ')).contains(QString::fromStdString(service));
    })) << "the item did not register with the panel" << app.err();
    std::optional<QRect> icon;
    const bool shown = test::eventually([&] { return (icon = badgeIn(*strip)).has_value(); });
    if (!shown) {
        fs::create_directories(ARTIFACTS);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString::fromStdString((fs::path(ARTIFACTS) / ("placement-" + c.name + ".png")).string()));
    }
    ASSERT_TRUE(shown) << "no badge in the panel at " << strip->x() << "," << strip->y() << app.err();

    const auto expectBesideTheIcon = [&](const QRect& placed) {
        std::printf("panel %d,%d %dx%d, icon %d,%d %dx%d, popup %d,%d %dx%d\n", strip->x(), strip->y(), strip->width(),
                    strip->height(), icon->x(), icon->y(), icon->width(), icon->height(), placed.x(), placed.y(),
                    placed.width(), placed.height());
        EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(placed));
        EXPECT_FALSE(placed.intersects(*strip));
        EXPECT_FALSE(placed.intersects(*icon));
        if (c.top) {
            EXPECT_LE(placed.top() - strip->bottom(), 40) << "far below the panel";
        } else {
            EXPECT_LE(strip->top() - placed.bottom(), 40) << "far above the panel";
        }
        // Centred on the icon, unless that would cross the screen's edge.
        const int left = std::clamp(icon->center().x() - placed.width() / 2, 0, 1280 - placed.width());
        EXPECT_LE(std::abs(placed.left() - left), 4) << "not centred on the icon";
    };

    // "Open Skerrow" from the menu the panel draws, before any click told the point.
    const auto before = windows();
    run("xdotool mousemove " + std::to_string(icon->center().x()) + " " + std::to_string(icon->center().y()) +
        " click 3");
    std::optional<Window> menu;
    ASSERT_TRUE(test::eventually([&] {
        for (const Window& w : windows()) {
            const bool old = std::any_of(before.begin(), before.end(), [&](const Window& b) { return b.id == w.id; });
            if (!old && w.depth <= 5 && w.geometry.height() >= 20 && w.geometry.width() >= 40 && test::viewable(w.id) &&
                !w.geometry.intersects(*strip)) {
                menu = w;
            }
        }
        return menu.has_value();
    })) << "no menu";
    // The first entry is "Open Skerrow"; the menu may open above or below the pointer.
    const QPoint entry(menu->geometry.left() + menu->geometry.width() / 2,
                       menu->geometry.top() + 14);
    click(entry);
    std::optional<Window> opened;
    ASSERT_TRUE(test::eventually([&] { return (opened = popup()).has_value(); })) << "Open Skerrow did not open it";
    expectBesideTheIcon(opened->geometry);
    run("xdotool key Escape");
    ASSERT_TRUE(test::eventually([] { return !popup(); })) << "Escape did not close the popup";

    std::this_thread::sleep_for(500ms);  // not a double click
    click(icon->center());
    ASSERT_TRUE(test::eventually([&] { return (opened = popup()).has_value(); })) << "a click did not open the popup";
    expectBesideTheIcon(opened->geometry);

    app.signal(SIGTERM);
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
    panel->signal(SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(Scales, Placement,
                         testing::Values(PlacementCase{"top_1", true, "", false},
                                         PlacementCase{"top_1_5", true, "1.5", false},
                                         PlacementCase{"top_2", true, "2", false},
                                         PlacementCase{"top_xft192", true, "", true},
                                         PlacementCase{"bottom_1", false, "", false},
                                         PlacementCase{"bottom_1_5", false, "1.5", false},
                                         PlacementCase{"bottom_2", false, "2", false},
                                         PlacementCase{"bottom_xft192", false, "", true}),
                         [](const testing::TestParamInfo<PlacementCase>& param) { return param.param.name; });
#endif

#if defined(LXQT_PANEL) && defined(XFCE4_PANEL)  // badgeIn is with the xfce4-panel tests
// lxqt-panel shows a named icon over the images, and an empty button for a name no theme
// has: with no name, the item's badge shows.
TEST_F(Desktop, TheBadgeShowsInLxqtPanel) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    fs::create_directories(home / "config" / "lxqt");
    std::ofstream(home / "config" / "lxqt" / "panel.conf") << R"ini([General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier
position=Top
panelSize=30
iconSize=22
width=100
width-percent=true
hidable=false

[statusnotifier]
type=statusnotifier
)ini";
    auto panelEnvironment = environment();
    panelEnvironment.erase("QT_QPA_PLATFORM");
    test::ChildProcess panel({LXQT_PANEL}, panelEnvironment);
    ASSERT_TRUE(test::eventually([] {
        const auto all = windows();
        return std::any_of(all.begin(), all.end(), [](const Window& w) { return w.name == "LXQt Panel"; });
    })) << "lxqt-panel did not start";
    test::ChildProcess app({SKERROW_EXECUTABLE}, environment());
    EXPECT_TRUE(test::eventually([] { return badgeIn(QRect(0, 0, 1280, 30)).has_value(); }))
        << "no badge in the panel" << app.err();
    fs::create_directories(ARTIFACTS);
    QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 30).save(
        QString::fromStdString((fs::path(ARTIFACTS) / "lxqt-panel.png").string()));
    app.signal(SIGTERM);
    EXPECT_TRUE(app.waitForExit());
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
