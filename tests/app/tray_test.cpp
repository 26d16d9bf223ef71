// SPDX-License-Identifier: GPL-3.0-or-later
// The application's status notifier item on a private session bus and a virtual X server,
// against a small watcher of the test's own: registration when the watcher appears late and
// again after it restarts, the properties as packets arrive, change signals only for
// changes, Activate at a point, and "Quit Skerrow" from the D-Bus menu; on a bus of the
// test's own, floods of menu ids and a restart of the bus.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QDBusPendingCall>
#include <filesystem>
#include <limits>
#include <numeric>
#include <thread>

#include <gtest/gtest.h>

#include "app/tray/dbus_types.hpp"
#include "app_home.hpp"
#include "child_process.hpp"
#include "event_loop.hpp"
#include "hub_simulator.hpp"
#include "signal_counter.hpp"
#include "udp_sender.hpp"
#include "x11_windows.hpp"

namespace skerrow {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItem = QStringLiteral("org.kde.StatusNotifierItem");

using test::settle;
using test::until;

// A status notifier watcher with a host, on its own connection: it records registrations.
class Watcher : public QDBusVirtualObject {
public:
    explicit Watcher(const QString& connectionName, const QString& address = {})
        : bus_(address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)
                                 : QDBusConnection::connectToBus(address, connectionName)),
          name_(connectionName) {
        bus_.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), this);
        appeared_.start();
        bus_.registerService(kWatcher);
    }
    ~Watcher() override {
        bus_.unregisterService(kWatcher);
        bus_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(name_);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("RegisterStatusNotifierItem")) {
            items.push_back(message.arguments().value(0).toString());
            registeredAfter = appeared_.elapsed();
            connection.send(message.createReply());
        } else if (message.member() == QLatin1String("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
        }
        return true;
    }

    [[nodiscard]] QDBusConnection bus() const { return bus_; }

    std::vector<QString> items;
    qint64 registeredAfter = -1;

private:
    QDBusConnection bus_;
    QString name_;
    QElapsedTimer appeared_;
};

QVariant itemPropertyOn(const QDBusConnection& bus, const QString& service, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << kItem << name;
    const QDBusMessage reply = QDBusConnection(bus).call(call, QDBus::Block, 5000);
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QVariant itemProperty(const QString& service, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << kItem << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QString label(const QString& service) {
    return itemProperty(service, QStringLiteral("XAyatanaLabel")).toString();
}

SniToolTip toolTip(const QString& service) {
    return qdbus_cast<SniToolTip>(itemProperty(service, QStringLiteral("ToolTip")));
}

QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& member,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, member);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 5000);
}

class Tray : public test::AppHome {
protected:
    Tray() : AppHome("tray") {}
    void SetUp() override {
        registerDBusTypes();
        AppHome::SetUp();
    }
};

TEST_F(Tray, RegistersWithALateWatcherFollowsTheTitleAndQuitsFromItsMenu) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    test::ChildProcess app({SKERROW_EXECUTABLE}, environment());
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(app.pid());
    ASSERT_TRUE(until([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value(); }))
        << app.err();
    EXPECT_EQ(label(service), QStringLiteral("—°"));
    EXPECT_EQ(toolTip(service).text, QStringLiteral("—°\nSkerrow · Discovering local stations"));

    // The panel comes up well after the application.
    std::this_thread::sleep_for(4s);
    auto watcher = std::make_unique<Watcher>(QStringLiteral("watcher-1"));
    ASSERT_TRUE(until([&] { return !watcher->items.empty(); })) << "no registration with a late watcher";
    EXPECT_EQ(watcher->items.front(), service);
    std::printf("registered %lld ms after the watcher appeared\n", static_cast<long long>(watcher->registeredAfter));

    const std::map<QString, QVariant> fixed{
        {QStringLiteral("Id"), QStringLiteral("skerrow")},          {QStringLiteral("Title"), QStringLiteral("Skerrow")},
        {QStringLiteral("Category"), QStringLiteral("ApplicationStatus")}, {QStringLiteral("Status"), QStringLiteral("Active")},
        {QStringLiteral("ItemIsMenu"), false},
        // No icon name: hosts that find a name show it, or nothing, instead of the images.
        {QStringLiteral("IconName"), QString()},
    };
    for (const auto& [name, value] : fixed) {
        EXPECT_EQ(itemProperty(service, name), value) << name.toStdString();
    }
    // Every size, each complete and square.
    const auto pixmaps = qdbus_cast<SniPixmaps>(itemProperty(service, QStringLiteral("IconPixmap")));
    std::vector<int> sizes;
    for (const SniPixmap& pixmap : pixmaps) {
        EXPECT_EQ(pixmap.argb.size(), pixmap.width * pixmap.height * 4);
        EXPECT_EQ(pixmap.width, pixmap.height);
        sizes.push_back(pixmap.width);
    }
    EXPECT_EQ(sizes, std::vector<int>({16, 22, 24, 32, 44, 48, 64, 128}));

    SignalCounter seen;
    for (const char* name : {"NewIcon", "NewToolTip", "XAyatanaNewLabel"}) {
        ASSERT_TRUE(QDBusConnection::sessionBus().connect(service, QStringLiteral("/StatusNotifierItem"), kItem,
                                                          QLatin1String(name), &seen, SLOT(received(QDBusMessage))));
    }
    {
        std::jthread hub([](std::stop_token stop) {
            std::string error;
            sim::runSimulator({.port = 50222, .rate = 100, .count = 60, .seed = 3}, stop, error);
        });
        const QRegularExpression reading(QStringLiteral("^-?\\d+°[CF]$"));
        ASSERT_TRUE(until([&] { return reading.match(label(service)).hasMatch(); }))
            << label(service).toStdString() << app.err();
    }
    const QString title = label(service);
    const SniToolTip tip = toolTip(service);
    EXPECT_TRUE(tip.text.startsWith(title + QLatin1Char('\n'))) << tip.text.toStdString();
    EXPECT_TRUE(tip.text.endsWith(QStringLiteral(" · Live LAN weather"))) << tip.text.toStdString();
    EXPECT_FALSE(tip.text.contains(QLatin1Char('<')));
    EXPECT_EQ(itemProperty(service, QStringLiteral("XAyatanaLabelGuide")).toString().isEmpty(), false);
    // What screen readers say for the icon.
    EXPECT_EQ(itemProperty(service, QStringLiteral("IconAccessibleDesc")).toString(),
              QStringLiteral("Station temperature ") + title);
    EXPECT_EQ(itemProperty(service, QStringLiteral("AttentionAccessibleDesc")).toString(),
              QStringLiteral("Station temperature ") + title);

    // Once the title settles, the refresh tick changes nothing and says nothing.
    settle(300ms);
    const auto before = seen.counts;
    EXPECT_GE(before.count(QStringLiteral("XAyatanaNewLabel")), 1U);
    settle(5500ms);
    EXPECT_EQ(seen.counts, before);

    // A double click at a point opens the popup there and leaves it open; a later click
    // closes it.
    // (A click 14 pixels from the top: the panel is taken to reach 30 pixels down.)
    const auto activate = [&](int x, int y) {
        return call(service, QStringLiteral("/StatusNotifierItem"), kItem, QStringLiteral("Activate"), {x, y});
    };
    activate(900, 14);
    activate(900, 14);
    std::optional<test::Window> panel;
    ASSERT_TRUE(until([&] { return (panel = test::popup()).has_value(); })) << "Activate did not open the popup";
    EXPECT_NEAR(panel->geometry.center().x(), 900, 2);
    EXPECT_NEAR(panel->geometry.top(), 15 + 16 + 4, 2);
    std::this_thread::sleep_for(600ms);  // beyond a double click
    EXPECT_TRUE(test::popup()) << "the second click of a double click closed the popup";
    activate(900, 14);
    EXPECT_TRUE(until([] { return !test::popup(); })) << "a second Activate did not close the popup";

    // Any program on the bus may send points off every screen: they count as unknown, and
    // the popup opens at the icon's last known point. The menu opens at the pointer.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [x, y] : {std::pair(kMin, kMin), std::pair(kMax, kMax), std::pair(kMin, kMax)}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        std::this_thread::sleep_for(600ms);
        EXPECT_EQ(activate(x, y).type(), QDBusMessage::ReplyMessage) << app.err();
        ASSERT_TRUE(until([&] { return (panel = test::popup()).has_value(); })) << app.err();
        EXPECT_NEAR(panel->geometry.center().x(), 900, 2);
        std::this_thread::sleep_for(600ms);
        activate(x, y);
        EXPECT_TRUE(until([] { return !test::popup(); }));
    }
    for (const char* member : {"ContextMenu", "SecondaryActivate"}) {
        EXPECT_EQ(call(service, QStringLiteral("/StatusNotifierItem"), kItem, QLatin1String(member), {kMin, kMin}).type(),
                  QDBusMessage::ReplyMessage)
            << member << app.err();
    }
    test::run("xdotool key Escape");  // the menu

    // The panel restarts: a new watcher gets the registration again.
    watcher.reset();
    watcher = std::make_unique<Watcher>(QStringLiteral("watcher-2"));
    ASSERT_TRUE(until([&] { return !watcher->items.empty(); })) << "no registration after a watcher restart";
    std::printf("registered again %lld ms after the restarted watcher appeared\n",
                static_cast<long long>(watcher->registeredAfter));

    // Any program on the bus may call the menu: arguments of the wrong types get an error,
    // and the application goes on.
    const QDBusMessage wrong = call(service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                    QStringLiteral("EventGroup"), {QVariant::fromValue(QList<int>{1, 2})});
    EXPECT_EQ(wrong.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));

    // "Quit Skerrow" from the menu the host draws.
    const QDBusMessage layout = call(service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                     QStringLiteral("GetLayout"), {0, -1, QStringList()});
    const auto root = qdbus_cast<MenuLayout>(layout.arguments().value(1));
    std::map<QString, int> entries;
    for (const MenuLayout& child : root.children) {
        entries[child.properties.value(QStringLiteral("label")).toString()] = child.id;
    }
    ASSERT_EQ(entries.size(), 2U);
    ASSERT_TRUE(entries.count(QStringLiteral("Open Skerrow")));
    ASSERT_TRUE(entries.count(QStringLiteral("Quit Skerrow")));
    call(service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
         {entries[QStringLiteral("Quit Skerrow")], QStringLiteral("clicked"),
          QVariant::fromValue(QDBusVariant(QString())), 0U});
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit) << "Quit did not end the application";
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
}

// Another program holds UDP 50222: nothing can arrive, and the icon says so with its error
// face rather than the "—°" of a wait, while the label keeps the title.
TEST_F(Tray, APortHeldByAnotherProgramShowsTheErrorFace) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    const int held = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(50222);
    ASSERT_EQ(bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    test::ChildProcess app({SKERROW_EXECUTABLE}, environment());
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(app.pid());
    ASSERT_TRUE(until([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value(); }))
        << app.err();
    SniPixmap icon;
    ASSERT_TRUE(until([&] {
        for (const SniPixmap& pixmap : qdbus_cast<SniPixmaps>(itemProperty(service, QStringLiteral("IconPixmap")))) {
            icon = pixmap.width == 22 ? pixmap : icon;
        }
        return icon.width == 22;
    }));
    // ARGB in network byte order; a pixel of the badge's edge at mid-height.
    const auto at = [&](int x, int y) {
        const auto* p = reinterpret_cast<const unsigned char*>(icon.argb.constData()) + (y * icon.width + x) * 4;
        return QColor(p[1], p[2], p[3], p[0]);
    };
    EXPECT_EQ(at(1, 11), QColor(0xcc, 0x3d, 0x2e)) << at(1, 11).name().toStdString();
    EXPECT_EQ(label(service), QStringLiteral("—°"));
    close(held);
    app.signal(SIGTERM);
    EXPECT_TRUE(app.waitForExit());
}

// The port held by another program at start and freed later: the desktop application
// tries again by itself, and meanwhile its tooltip says so instead of "Discovering".
TEST_F(Tray, RetriesAPortHeldAtStartByItself) {
    if (test::udpPortInUse(50222)) {
        GTEST_SKIP() << "another program listens on UDP 50222 (a running Skerrow?)";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    int held = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(50222), .sin_addr = {htonl(INADDR_ANY)}, .sin_zero = {}};
    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    test::ChildProcess app({SKERROW_EXECUTABLE}, environment());
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(app.pid());
    ASSERT_TRUE(until([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value(); }))
        << app.err();
    EXPECT_EQ(toolTip(service).text,
              QStringLiteral("—°\nSkerrow · UDP port 50222 is busy · trying again every 5 seconds"));
    close(held);
    EXPECT_TRUE(until([&] { return toolTip(service).text == QStringLiteral("—°\nSkerrow · Discovering local stations"); },
                      15s))
        << toolTip(service).text.toStdString();
    EXPECT_TRUE(test::udpPortInUse(50222));
    app.signal(SIGTERM);
    const auto exit = app.waitForExit();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << app.err();
}

}  // namespace
}  // namespace skerrow

// One menu event, (isvu), for building EventGroup calls.
struct MenuEvent {
    int id = 0;
    QString name;
};
Q_DECLARE_METATYPE(MenuEvent)

QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.name << QDBusVariant(QString()) << 0U;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event) {
    QDBusVariant data;
    uint timestamp = 0;
    argument.beginStructure();
    argument >> event.id >> event.name >> data >> timestamp;
    argument.endStructure();
    return argument;
}

namespace skerrow {
namespace {

// A session bus of the test's own, at a fixed address, so that it can be restarted.
class Bus {
public:
    explicit Bus(const fs::path& socket) : socket_(socket) { start(); }

    [[nodiscard]] QString address() const { return QStringLiteral("unix:path=") + QString::fromStdString(socket_.string()); }

    void start() {
        fs::remove(socket_);
        daemon_ = std::make_unique<test::ChildProcess>(std::vector<std::string>{
            DBUS_DAEMON, "--session", "--nofork", "--address=" + address().toStdString()});
        test::eventually([&] { return fs::exists(socket_); }, 10s);
    }
    void stop() { daemon_.reset(); }

private:
    fs::path socket_;
    std::unique_ptr<test::ChildProcess> daemon_;
};

QDBusMessage menuCall(const QString& service, const QString& member, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, QStringLiteral("/MenuBar"),
                                                          QStringLiteral("com.canonical.dbusmenu"), member);
    message.setArguments(arguments);
    return message;
}

TEST_F(Tray, BoundsWhatAnyProgramOnTheBusAsksOfTheMenuAndRegistersAgainAfterTheBusRestarts) {
    Bus bus(home / "bus");
    auto env = environment();
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.address().toStdString();
    test::ChildProcess app({SKERROW_EXECUTABLE}, env);
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(app.pid());
    auto watcher = std::make_unique<Watcher>(QStringLiteral("own-bus-watcher-1"), bus.address());
    ASSERT_TRUE(until([&] { return !watcher->items.empty(); })) << app.err();
    QDBusConnection client = watcher->bus();

    // Only the ids the menu has, each once; more ids than it has items are refused.
    const QDBusMessage some = client.call(
        menuCall(service, QStringLiteral("GetGroupProperties"),
                 {QVariant::fromValue(QList<int>{2, 7, 2}), QStringList()}), QDBus::Block, 5000);
    const auto items = qdbus_cast<MenuItemPropertiesList>(some.arguments().value(0));
    ASSERT_EQ(items.size(), 1) << some.errorMessage().toStdString();
    EXPECT_EQ(items.front().id, 2);
    EXPECT_EQ(items.front().properties.value(QStringLiteral("label")).toString(), QStringLiteral("Quit Skerrow"));
    const QDBusMessage four = client.call(
        menuCall(service, QStringLiteral("GetGroupProperties"), {QVariant::fromValue(QList<int>{0, 1, 2, 1}), QStringList()}),
        QDBus::Block, 5000);
    EXPECT_EQ(four.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));

    // Events: more than the menu has items do nothing at all (four clicks on "Quit Skerrow"
    // here); otherwise the ids it does not have are named.
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
    const auto events = [&](const QList<MenuEvent>& list) {
        return client.call(menuCall(service, QStringLiteral("EventGroup"), {QVariant::fromValue(list)}),
                           QDBus::Block, 5000);
    };
    const QString clicked = QStringLiteral("clicked");
    EXPECT_EQ(events({{2, clicked}, {2, clicked}, {2, clicked}, {2, clicked}}).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    const QDBusMessage unknown = events({{9, clicked}, {1, QStringLiteral("hovered")}});
    EXPECT_EQ(qdbus_cast<QList<int>>(unknown.arguments().value(0)), QList<int>{9}) << unknown.errorMessage().toStdString();
    EXPECT_FALSE(app.waitForExit(300ms)) << "the application quit";

    // A flood of ids: the item keeps answering while it comes in, and stays on the bus.
    for (const int count : {300'000, 1'000'000}) {
        SCOPED_TRACE(count);
        QList<int> ids(count);
        std::iota(ids.begin(), ids.end(), 0);
        QDBusPendingCall flood = client.asyncCall(
            menuCall(service, QStringLiteral("GetGroupProperties"), {QVariant::fromValue(ids), QStringList()}), 60000);
        QElapsedTimer answered;
        answered.start();
        EXPECT_EQ(itemPropertyOn(client, service, QStringLiteral("Id")), QStringLiteral("skerrow"));
        std::printf("%d ids: a Get meanwhile answered in %lld ms\n", count, static_cast<long long>(answered.elapsed()));
        EXPECT_LT(answered.elapsed(), 500);
        flood.waitForFinished();
        std::printf("%d ids: %s\n", count, qPrintable(flood.error().name()));
        EXPECT_TRUE(flood.isError());
        EXPECT_TRUE(client.interface()->isServiceRegistered(service).value());
    }

    // A flood of property names: the menu does not read them (Qt's D-Bus thread still
    // converts them, off the main thread), and answers.
    {
        const QStringList names(300'000, QStringLiteral("label"));
        QDBusPendingCall flood = client.asyncCall(
            menuCall(service, QStringLiteral("GetGroupProperties"), {QVariant::fromValue(QList<int>{1}), names}), 60000);
        QElapsedTimer answered;
        answered.start();
        EXPECT_EQ(itemPropertyOn(client, service, QStringLiteral("Id")), QStringLiteral("skerrow"));
        std::printf("300000 property names: a Get meanwhile answered in %lld ms\n",
                    static_cast<long long>(answered.elapsed()));
        flood.waitForFinished();
        EXPECT_FALSE(flood.isError()) << flood.error().message().toStdString();
    }

    // The bus restarts: the item connects again and registers with the new watcher.
    watcher.reset();
    bus.stop();
    bus.start();
    watcher = std::make_unique<Watcher>(QStringLiteral("own-bus-watcher-2"), bus.address());
    ASSERT_TRUE(until([&] { return !watcher->items.empty(); })) << "no registration after the bus restarted\n" << app.err();
    EXPECT_EQ(watcher->items.front(), service);
    EXPECT_EQ(itemPropertyOn(watcher->bus(), service, QStringLiteral("Id")), QStringLiteral("skerrow"));
    EXPECT_EQ(itemPropertyOn(watcher->bus(), service, QStringLiteral("XAyatanaLabel")).toString(), QStringLiteral("—°"));
    EXPECT_FALSE(qdbus_cast<SniPixmaps>(itemPropertyOn(watcher->bus(), service, QStringLiteral("IconPixmap"))).isEmpty());
}

}  // namespace
}  // namespace skerrow

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
