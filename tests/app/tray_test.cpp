// The application's status notifier item on a private session bus and a virtual X server,
// against a small watcher of the test's own: registration when the watcher appears late and
// again after it restarts, the properties as packets arrive, change signals only for
// changes, Activate at a point, and "Quit Skerrow" from the D-Bus menu.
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
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "app/tray/dbus_types.hpp"
#include "app_home.hpp"
#include "child_process.hpp"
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

// Runs the test's event loop until `done()` holds or the deadline passes.
bool until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= timeout.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A status notifier watcher with a host, on its own connection: it records registrations.
class Watcher : public QDBusVirtualObject {
public:
    explicit Watcher(const QString& connectionName)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)), name_(connectionName) {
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

    std::vector<QString> items;
    qint64 registeredAfter = -1;

private:
    QDBusConnection bus_;
    QString name_;
    QElapsedTimer appeared_;
};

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
    };
    for (const auto& [name, value] : fixed) {
        EXPECT_EQ(itemProperty(service, name), value) << name.toStdString();
    }
    const auto pixmaps = qdbus_cast<SniPixmaps>(itemProperty(service, QStringLiteral("IconPixmap")));
    ASSERT_FALSE(pixmaps.isEmpty());
    for (const SniPixmap& pixmap : pixmaps) {
        EXPECT_EQ(pixmap.argb.size(), pixmap.width * pixmap.height * 4);
    }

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

    // Once the title settles, the refresh tick changes nothing and says nothing.
    until([] { return false; }, 300ms);
    const auto before = seen.counts;
    EXPECT_GE(before.count(QStringLiteral("XAyatanaNewLabel")), 1U);
    until([] { return false; }, 5500ms);
    EXPECT_EQ(seen.counts, before);

    // A double click at a point opens the popup there and leaves it open; a later click
    // closes it.
    call(service, QStringLiteral("/StatusNotifierItem"), kItem, QStringLiteral("Activate"), {900, 40});
    call(service, QStringLiteral("/StatusNotifierItem"), kItem, QStringLiteral("Activate"), {900, 40});
    std::optional<test::Window> panel;
    ASSERT_TRUE(until([&] { return (panel = test::popup()).has_value(); })) << "Activate did not open the popup";
    EXPECT_NEAR(panel->geometry.center().x(), 900, 2);
    EXPECT_NEAR(panel->geometry.top(), 44, 2);
    std::this_thread::sleep_for(600ms);  // beyond a double click
    EXPECT_TRUE(test::popup()) << "the second click of a double click closed the popup";
    call(service, QStringLiteral("/StatusNotifierItem"), kItem, QStringLiteral("Activate"), {900, 40});
    EXPECT_TRUE(until([] { return !test::popup(); })) << "a second Activate did not close the popup";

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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
