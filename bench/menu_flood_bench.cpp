// SPDX-License-Identifier: GPL-3.0-or-later
// What a flood of calls to the tray menu costs the application, in one run: how long a
// property Get takes when the bus is quiet and when it waits behind GetGroupProperties calls
// with many ids or many property names, what each flood is answered, the application's
// resident memory after it, and whether its item is still on the bus.
// usage: bench/menu-flood [BUILD_DIR]   (runs this under dbus-run-session)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

// Starts the given program, waits for its tray item on the session bus, then measures how long a
// small Get takes, first in quiet and then right behind each large menu call. Both calls go out on
// one connection, and D-Bus keeps the order of messages between two peers, so the Get reaches the
// application after the flood. The floods run one after another against the same process, so
// memory kept from one still shows in the rows after it. The child gets this process's environment
// and so finds the same session bus.
extern char** environ;

namespace {

// Reads the VmRSS line, where stol skips the padding and stops before the kB unit. A process that
// has died but is not yet waited for has no such line, so it yields -1, which the table prints as
// -0.0.
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

QDBusMessage menuCall(const QString& service, const QList<int>& ids, const QStringList& names) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/MenuBar"),
                                                       QStringLiteral("com.canonical.dbusmenu"),
                                                       QStringLiteral("GetGroupProperties"));
    // The list of ids has to be wrapped by hand, as QVariant has no constructor for QList<int>;
    // the string list converts by itself. On the wire the arguments are ai and as.
    call << QVariant::fromValue(ids) << names;
    return call;
}

// A Get of the item's Id; its time in milliseconds, negative when it failed.
double getMs(QDBusConnection& bus, const QString& service) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Id");
    QElapsedTimer timer;
    timer.start();
    // Blocks for at most 60 seconds, so a Get that times out comes back as roughly -60000.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 60000);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return reply.type() == QDBusMessage::ReplyMessage ? ms : -ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SKERROW\n", argv[0]);
        return 2;
    }
    pid_t pid = -1;
    char* const arguments[] = {argv[1], nullptr};
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, arguments, environ) != 0) {
        std::perror("cannot start the application");
        return 1;
    }
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(pid);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Up to 200 tries 50 ms apart, so about ten seconds for the application to claim its name.
    for (int i = 0; i < 200 && !bus.interface()->isServiceRegistered(service).value(); ++i) {
        QThread::msleep(50);
    }
    if (!bus.interface()->isServiceRegistered(service).value()) {
        std::fprintf(stderr, "the item did not appear on the bus\n");
        kill(pid, SIGTERM);
        return 1;
    }
    std::vector<double> quiet;
    for (int i = 0; i < 20; ++i) {
        quiet.push_back(getMs(bus, service));
    }
    // Failed Gets are negative and sort to the front. The value printed is element 10 of 20, the
    // upper of the two middle ones, so it turns negative only when at least eleven Gets failed.
    std::sort(quiet.begin(), quiet.end());
    std::printf("%-34s %10s %12s %40s %9s %6s\n", "call", "size MB", "Get behind", "answer", "RSS MiB", "on bus");
    std::printf("%-34s %10s %9.1f ms %40s %9.1f %6s\n", "none (median of 20 Gets)", "-", quiet[quiet.size() / 2], "-",
                static_cast<double>(residentKiB(pid)) / 1024, "yes");
    struct Flood {
        const char* name;
        QList<int> ids;
        QStringList names;
    };
    std::vector<Flood> floods;
    // Parentheses matter here: they give 300,000 copies of id 1, while braces would give a list of
    // two numbers.
    floods.push_back({"300,000 ids of entries", QList<int>(300'000, 1), {}});
    QList<int> counted(300'000);
    std::iota(counted.begin(), counted.end(), 0);
    floods.push_back({"300,000 ids counting up", counted, {}});
    floods.push_back({"1,000,000 ids of entries", QList<int>(1'000'000, 1), {}});
    floods.push_back({"1 id and 300,000 property names", QList<int>{1}, QStringList(300'000, QStringLiteral("label"))});
    for (const Flood& flood : floods) {
        const QDBusMessage call = menuCall(service, flood.ids, flood.names);
        // An id is 4 bytes on the wire. The name "label" takes a 4-byte length, 5 letters and a
        // null, 10 bytes padded to 12, so 300,000 names make 3.6 MB.
        const double megabytes = (static_cast<double>(flood.ids.size()) * 4 + static_cast<double>(flood.names.size()) * 12) / 1e6;
        // Must be sent without waiting, or the Get below would start only after the answer. Its
        // limit of 120 seconds is twice the Get's.
        QDBusPendingCall pending = bus.asyncCall(call, 120000);
        const double behind = getMs(bus, service);
        pending.waitForFinished();
        // Keeps only the last part of the error name: org.freedesktop.DBus.Error.NoReply becomes
        // NoReply.
        const QString answer = pending.isError() ? pending.error().name().section(QLatin1Char('.'), -1)
                                                 : QStringLiteral("answered");
        QThread::msleep(200);
        std::printf("%-34s %10.1f %9.1f ms %40s %9.1f %6s\n", flood.name, megabytes, behind, qPrintable(answer),
                    static_cast<double>(residentKiB(pid)) / 1024,
                    bus.interface()->isServiceRegistered(service).value() ? "yes" : "NO");
    }
    kill(pid, SIGTERM);
    // The child is reaped only here, so its pid cannot pass to another process while the rows
    // above read its memory.
    waitpid(pid, nullptr, 0);
    return 0;
}
