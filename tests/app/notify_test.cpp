// SPDX-License-Identifier: GPL-3.0-or-later
// The application's alerts as desktop notifications, on a private session bus without
// activatable services and a virtual X server: against a small notification server of the
// test's own that records every call, and end to end against dunst.
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app_home.hpp"
#include "child_process.hpp"
#include "event_loop.hpp"
#include "udp_sender.hpp"
#include "x11_windows.hpp"

namespace skerrow {
namespace {

using namespace std::chrono_literals;

// Drives the real application as a child process: weather messages go in over UDP, and the
// notifications that come out over D-Bus are compared with what is expected. Each test writes the
// settings first, starts the program, sends timed observations and strikes, and then waits, both
// for calls that should come and for a quiet spell that shows no more follow. The receiving end is
// either the recording server defined here, whose list of calls the tests read, or a real dunst
// process questioned over its own interface. Tests end by asking the program to quit and checking
// its exit status.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const std::string kStation = "ST-00000001";

using test::settle;
using test::until;

// Fields up to timeout follow the order of the eight Notify arguments; actions is a flat list in
// which a key is followed by its label.
struct NotifyCall {
    QString app;
    uint replaces = 0;
    QString icon, summary, body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
    uint id = 0;  // the id the server answered with
};

// A notification server on its own connection that records the Notify calls.
class Server : public QDBusVirtualObject {
public:
    // The connection has its own name, so the server is a separate peer from the test's
    // sessionBus(). The object is registered before the service name, so a client that sees the
    // name already finds something answering at the path.
    explicit Server(QStringList capabilities)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server"))),
          capabilities_(std::move(capabilities)) {
        bus_.registerVirtualObject(kPath, this);
        bus_.registerService(kService);
    }
    // Undoes the constructor and drops the named connection, so the next test's Server opens a new
    // one instead of getting this one back under the same name.
    ~Server() override {
        bus_.unregisterService(kService);
        bus_.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    }

    QString introspect(const QString&) const override { return {}; }
    // Returning true tells Qt the message is dealt with, so every branch has to send its own
    // reply; otherwise the caller would wait until its timeout.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> a = message.arguments();
        if (message.member() == QLatin1String("GetCapabilities")) {
            connection.send(message.createReply(capabilities_));
        } else if (message.member() == QLatin1String("Notify") && a.size() == 8) {
            // The hints are a dictionary and arrive as a QDBusArgument, hence qdbus_cast; the
            // other arguments are plain types that QVariant converts directly.
            NotifyCall call{.app = a[0].toString(), .replaces = a[1].toUInt(), .icon = a[2].toString(),
                            .summary = a[3].toString(), .body = a[4].toString(), .actions = a[5].toStringList(),
                            .hints = qdbus_cast<QVariantMap>(a[6]), .timeout = a[7].toInt()};
            // Zero means "replace nothing", so ids start at 1. A first call gets 1; an update with
            // replaces 1 is answered with 1 again, and next_ stays at 2.
            call.id = call.replaces != 0 ? call.replaces : next_++;
            calls.push_back(call);
            connection.send(message.createReply(call.id));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
        }
        return true;
    }

    // The user clicks the notification.
    void click(uint id) {
        // The interface has the same text as the service name, so kService serves for both. The
        // key sent must be one the notification offered in its actions.
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
        signal << id << QStringLiteral("default");
        bus_.send(signal);
    }
    // The user closes it.
    void dismiss(uint id) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("NotificationClosed"));
        // Reason 2 is the protocol's code for a dismissal by the user. The suffix matters: the
        // signal carries two unsigned integers.
        signal << id << 2U;
        bus_.send(signal);
    }

    // Filled while events are processed, so a test has to wait with until or settle before reading
    // it. Nothing here clears it; sizes count from the server's creation.
    std::vector<NotifyCall> calls;

private:
    QDBusConnection bus_;
    QStringList capabilities_;
    uint next_ = 1;
};

std::string number(double value) {
    // Gives six fixed decimals, so 2.409 becomes 2.409000 and epoch seconds keep their fraction.
    return std::to_string(value);
}

// Values are recognised by position: the inner array has eighteen, with the temperature eighth and
// the voltage seventeenth. Adding or dropping a filler shifts the rest.
std::string observation(double time, double celsius, double volts) {
    return R"({"serial_number":")" + kStation + R"(","type":"obs_st","hub_sn":"HB-00000001","obs":[[)" +
           number(time) + ",0.5,1.0,1.5,180,3,1013.2," + number(celsius) + ",70,0,0,0,0,0,0,0," + number(volts) +
           R"(,1]],"firmware_revision":1})";
}

// Unlike obs, evt is one flat array: time, distance, energy.
std::string strike(double time, int km, int energy) {
    return R"({"serial_number":")" + kStation + R"(","type":"evt_strike","hub_sn":"HB-00000001","evt":[)" +
           number(time) + "," + std::to_string(km) + "," + std::to_string(energy) + "]}";
}

std::string rainStart(double time) {
    return R"({"serial_number":")" + kStation + R"(","type":"evt_precip","hub_sn":"HB-00000001","evt":[)" +
           number(time) + "]}";
}

double now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// "HH:MM" of the UTC time `offset` from now.
std::string clockTime(std::chrono::minutes offset) {
    // Adding before the split into hours and minutes makes it wrap at midnight: 60 minutes after
    // 23:30 is "00:30", not "24:30".
    const std::time_t t = std::time(nullptr) + std::chrono::seconds(offset).count();
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", utc.tm_hour, utc.tm_min);
    return text;
}

// Gives each test its home directory, the settings writer, the program's start and stop, and a
// sender aimed at the port the program listens on.
class Notify : public test::AppHome {
protected:
    Notify() : AppHome("notify") {}

    void SetUp() override {
        AppHome::SetUp();
        // With the port taken, the messages might reach another program, so the test is skipped
        // rather than failed.
        if (test::udpPortInUse(50222)) {
            GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
        }
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    }

    // Call it before start(). It replaces the whole file, and the metric units fixed here are what
    // the expected "km" texts rest on.
    void settings(const std::string& alerts) const {
        std::filesystem::create_directories(home / "config" / "skerrow");
        std::ofstream(home / "config" / "skerrow" / "skerrow.ini")
            << "[General]\nfahrenheit=false\nimperial=false\n\n[alerts]\n" << alerts;
    }

    // Starts the application and waits until it is on the bus, hence listening.
    std::unique_ptr<test::ChildProcess> start() {
        auto env = environment();
        // Quiet hours are written by clockTime in UTC, so the program's local time has to be UTC
        // too.
        env["TZ"] = "UTC";
        auto app = std::make_unique<test::ChildProcess>(std::vector<std::string>{SKERROW_EXECUTABLE}, env);
        // The process id in the name ties the wait to this very process, not to another tray item
        // on the bus. EXPECT is used because ASSERT cannot return from a function with a result.
        const QString item = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(app->pid());
        EXPECT_TRUE(until([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(item).value(); }))
            << app->err();
        return app;
    }

    static void quit(test::ChildProcess& app) {
        app.signal(SIGTERM);
        const auto status = app.waitForExit();
        // Stops here if the process did not end in time, since the status is dereferenced next. A
        // death by signal also fails, as WIFEXITED is then false.
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << app.err();
    }

    test::UdpSender hub{50222};
};

// The quiet window runs from an hour ago to an hour ahead, so the present lies inside it. Frost
// and rain are enabled and triggered, yet just two calls may arrive: the first lightning alert and
// one update that sums up the burst.
TEST_F(Notify, LightningEpisodeIsOneNotificationUpdatedInPlaceAndQuietHoursHoldOnlyLightning) {
    Server server({QStringLiteral("body"), QStringLiteral("actions")});
    settings("lightning=true\nfrost=true\nrain=true\nquietFrom=" + clockTime(-60min) + "\nquietTo=" +
             clockTime(60min) + "\n");
    auto app = start();

    const double t = now();
    hub.send(observation(t, -3.0, 2.6));  // frost already at start
    hub.send(rainStart(t + 1));           // rain in quiet hours
    for (int i = 0; i < 10; ++i) {
        // Only the sixth strike is at 3 km, so "nearest 3.0 km" shows a minimum is kept, not the
        // first or last distance. The differing energies make each message distinct.
        hub.send(strike(t + 1, i == 5 ? 3 : 4, 1000 + i));
    }
    ASSERT_TRUE(until([&] { return server.calls.size() >= 2; })) << app->err();
    settle(6s);  // long enough for another update, had the strikes made one each

    ASSERT_EQ(server.calls.size(), 2U);
    const NotifyCall& first = server.calls[0];
    EXPECT_EQ(first.app, QStringLiteral("Skerrow"));
    EXPECT_EQ(first.replaces, 0U);
    EXPECT_EQ(first.icon, QStringLiteral("com.pellbrook.Skerrow"));
    EXPECT_EQ(first.summary, QStringLiteral("Lightning within 10 km"));
    EXPECT_EQ(first.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.pellbrook.Skerrow"));
    EXPECT_EQ(first.hints.value(QStringLiteral("category")).toString(), QStringLiteral("x-skerrow.weather"));
    EXPECT_EQ(first.actions.value(0), QStringLiteral("default"));
    const NotifyCall& update = server.calls[1];
    // Carrying the first id is what makes this an update in place rather than a second
    // notification.
    EXPECT_EQ(update.replaces, first.id);
    EXPECT_EQ(update.body, QStringLiteral("10 strikes · nearest 3.0 km · ST-00000001"));

    // A click on it opens the panel.
    server.click(first.id);
    EXPECT_TRUE(until([] { return test::popup().has_value(); })) << "the default action did not open the panel";

    // Once the user has closed it, the storm goes on without it.
    server.dismiss(first.id);
    // The dismissal travels over D-Bus and the next strike over UDP, with no order between them;
    // the pause lets the dismissal arrive first.
    settle(200ms);
    // At 2 km this is nearer than any before, so it would change the text if the notification were
    // still being updated.
    hub.send(strike(t + 2, 2, 1100));
    settle(6s);
    EXPECT_EQ(server.calls.size(), 2U);
    quit(*app);
}

// The program runs before any server exists, so the first strike has nobody to notify. A server
// appearing later must not receive that alert belatedly, but the next strike's text still counts
// both: two strikes, the nearest at 2.0 km.
TEST_F(Notify, NoServerMeansNoAlertAndNoErrorAndALateServerGetsTheNextOne) {
    settings("lightning=true\n");
    auto app = start();
    const double t = now();
    hub.send(observation(t, 12.0, 2.6));
    hub.send(strike(t + 1, 3, 1));
    settle(2s);

    Server server({QStringLiteral("body")});
    settle(6s);  // beyond the update interval
    EXPECT_TRUE(server.calls.empty());
    hub.send(strike(t + 8, 2, 2));
    ASSERT_TRUE(until([&] { return !server.calls.empty(); })) << app->err();
    // Leaves time for a surplus call, which the exact count below would catch.
    settle(1s);
    ASSERT_EQ(server.calls.size(), 1U);
    EXPECT_EQ(server.calls[0].body, QStringLiteral("2 strikes · nearest 2.0 km · ST-00000001"));
    EXPECT_TRUE(server.calls[0].actions.isEmpty()) << "actions sent to a server without them";
    quit(*app);
    // Checked after the exit, so that messages printed during shutdown are included.
    EXPECT_EQ(app->err().find("skerrow:"), std::string::npos) << app->err();
}

// Walks the voltage across the limit: 2.41 raises nothing, 2.409 opens the episode, 2.45 does not
// end it, and so 2.40 opens no second one. The body keeps 2.409, the reading that raised the
// alert.
TEST_F(Notify, BatteryLowAtItsEdge) {
    Server server({QStringLiteral("body")});
    settings("battery=true\n");
    auto app = start();
    const double t = now();
    hub.send(observation(t, 12.0, 2.60));
    hub.send(observation(t + 1, 12.0, 2.41));  // at the threshold: not low
    settle(1s);
    EXPECT_TRUE(server.calls.empty());
    hub.send(observation(t + 2, 12.0, 2.409));
    hub.send(observation(t + 3, 12.0, 2.45));  // inside the band: still the same episode
    hub.send(observation(t + 4, 12.0, 2.40));
    ASSERT_TRUE(until([&] { return !server.calls.empty(); })) << app->err();
    settle(6s);
    ASSERT_EQ(server.calls.size(), 1U);
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("Station battery low"));
    EXPECT_EQ(server.calls[0].body, QStringLiteral("2.409 V · ST-00000001"));
    quit(*app);
}

#ifdef DUNST
// dunst's own count of what it shows and keeps, over its control interface.
QVariant dunst(const QString& property) {
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.dunstproject.cmd0") << property;
    // The property comes wrapped in a variant, which is unpacked here. A failed call ends as an
    // invalid QVariant, read as 0 by toUInt, so the polling callers simply try again.
    return QDBusConnection::sessionBus().call(get, QDBus::Block, 5000).arguments().value(0).value<QDBusVariant>().variant();
}

TEST_F(Notify, DunstShowsOneLightningNotificationThatUpdates) {
    std::filesystem::create_directories(home / "dunst");
    std::ofstream(home / "dunst" / "dunstrc") << "[global]\n    timeout = 0\n";
    test::ChildProcess server({DUNST, "-config", (home / "dunst" / "dunstrc").string()},
                              {{"XDG_CONFIG_HOME", (home / "config").string()}});
    // dunst is a separate process and needs time to claim the name; the program starts only after
    // that, so its first alert finds a server.
    ASSERT_TRUE(until([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value(); }))
        << server.err();
    settings("lightning=true\n");
    auto app = start();
    const double t = now();
    hub.send(observation(t, 12.0, 2.6));
    for (int i = 0; i < 10; ++i) {
        hub.send(strike(t + 1, 3, 2000 + i));
    }
    ASSERT_TRUE(until([] { return dunst(QStringLiteral("displayedLength")).toUInt() >= 1; })) << app->err();
    settle(7s);
    // Shown, waiting and past notifications are added up, so a replaced copy left in any of the
    // three would make the sum exceed 1.
    EXPECT_EQ(dunst(QStringLiteral("displayedLength")).toUInt() + dunst(QStringLiteral("waitingLength")).toUInt() +
                  dunst(QStringLiteral("historyLength")).toUInt(),
              1U);
    // Closing moves the notification into the history, the list from which its text can be read
    // back below.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.dunstproject.cmd0"), QStringLiteral("NotificationCloseAll")));
    ASSERT_TRUE(until([] { return dunst(QStringLiteral("historyLength")).toUInt() == 1; }));
    const QDBusMessage history = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.dunstproject.cmd0"), QStringLiteral("NotificationListHistory")));
    const auto entries = qdbus_cast<QList<QVariantMap>>(history.arguments().value(0));
    // Has to hold before field is called, since that lambda indexes the first entry.
    ASSERT_EQ(entries.size(), 1);
    const auto field = [&](const char* name) { return entries[0].value(QLatin1String(name)).toString(); };
    EXPECT_EQ(field("summary"), QStringLiteral("Lightning within 10 km"));
    EXPECT_EQ(field("body"), QStringLiteral("10 strikes · nearest 3.0 km · ST-00000001"));
    EXPECT_EQ(field("appname"), QStringLiteral("Skerrow"));
    quit(*app);
}
#endif

}  // namespace
}  // namespace skerrow

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is built, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the tests have run, because the event loop and the D-Bus connections depend on
    // it.
    QGuiApplication application(argc, argv);
    // Makes Qt's D-Bus layer know the list of dictionaries that dunst's history is read as.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
