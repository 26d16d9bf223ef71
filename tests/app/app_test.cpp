#include <cstring>
#include <functional>
#include <iostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/popover.hpp"
#include "app/single_instance.hpp"
#include "app/tray/title_icon.hpp"
#include "app/tray/tray_item.hpp"

namespace skerrow {
namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The icon on a panel, read from the pixels the icon covers fully: the badge is their
// commonest colour; the digits are those that stand out from it by 4.5:1 or more.
struct Reading {
    QColor badge;
    int badgePixels = 0;
    int digitPixels = 0;
};

Reading readIcon(const QImage& icon, const QColor& panel) {
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter(&shown).drawImage(QPoint(0, 0), icon);
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) == 255) {
                ++counts[shown.pixel(x, y)];
            }
        }
    }
    Reading r;
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    r.badge = QColor(commonest->first);
    for (const auto& [rgb, count] : counts) {
        r.badgePixels += count;
        r.digitPixels += contrast(QColor(rgb), r.badge) >= 4.5 ? count : 0;
    }
    return r;
}

TEST(TitleIcon, DigitsStandOutFromTheirBadgeLiveAndStaleOnLightAndDarkPanels) {
    for (const int size : {16, 22, 24, 32}) {
        for (const QColor panel : {QColor(0xf0, 0xf0, 0xf0), QColor(0x20, 0x20, 0x20)}) {
            for (const bool stale : {false, true}) {
                SCOPED_TRACE(testing::Message() << size << " px on " << panel.name().toStdString()
                                                << (stale ? ", stale" : ", live"));
                const QImage icon = TitleIcon::draw(stale ? "22°C ·" : "22°C", stale, size, 1.0);
                ASSERT_EQ(icon.size(), QSize(size, size));
                const Reading r = readIcon(icon, panel);
                // Solid strokes, not a faint outline: a good share of the badge is digit.
                EXPECT_GT(r.digitPixels, r.badgePixels / 8) << r.digitPixels << " of " << r.badgePixels;
                EXPECT_EQ(r.badge.hsvSaturation() < 40, stale) << r.badge.name().toStdString();
            }
        }
    }
    EXPECT_NE(TitleIcon::draw("23°C", false, 22, 1.0), TitleIcon::draw("22°C", false, 22, 1.0));
    const QImage sharp = TitleIcon::draw("22°C", false, 22, 2.0);
    EXPECT_EQ(sharp.size(), QSize(44, 44));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
}

TEST(TitleIcon, LeavesOutTheUnitAndTheStaleMarkWhereTheyWouldShrinkTheDigits) {
    EXPECT_EQ(TitleIcon::drawnText("22°C", 16), QStringLiteral("22°"));
    EXPECT_EQ(TitleIcon::drawnText("22°C ·", 22), TitleIcon::drawnText("22°C", 22));
    EXPECT_EQ(TitleIcon::drawnText("—°", 16), QStringLiteral("—°"));
    EXPECT_EQ(TitleIcon::drawnText("-12°F", 64).back(), QLatin1Char('F'));
}

TEST(TrayItem, ToolTipsArePlainTextThatShowsNetworkTextLiterally) {
    const StatusTitle live{.title = "22°C", .tooltip = "ST-00012345 · Live LAN weather"};
    EXPECT_EQ(TrayItem::busToolTip(live), QStringLiteral("22°C\nST-00012345 · Live LAN weather"));
    EXPECT_EQ(TrayItem::dockedToolTip(live), QStringLiteral("22°C  ST-00012345 · Live LAN weather"));

    // Markup, a terminal escape, a line separator and a direction override from the network.
    const StatusTitle odd{.title = "—°", .tooltip = "<b>ST</b>\x1b[2J\u2028\u202e · Live LAN weather"};
    EXPECT_EQ(TrayItem::busToolTip(odd),
              QStringLiteral("—°\n‹b›ST‹/b›\\u001b[2J\\u2028\\u202e · Live LAN weather"));
    QTextDocument shown;
    shown.setHtml(TrayItem::dockedToolTip(odd));
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("—°  <b>ST</b>\\u001b[2J\\u2028\\u202e · Live LAN weather"));
}

TEST(TrayItem, AppliesTitlesAtMostTenTimesASecondAndTheLastOneWins) {
    TrayItem item({});
    const auto title = [](int degrees) { return StatusTitle{.title = std::to_string(degrees) + "°C"}; };
    item.apply(title(20));
    EXPECT_EQ(item.shown(), title(20));  // the first at once
    for (int degrees = 21; degrees < 40; ++degrees) {
        item.apply(title(degrees));
    }
    EXPECT_EQ(item.shown(), title(20));
    QElapsedTimer timer;
    timer.start();
    while (item.shown() != title(39) && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    EXPECT_EQ(item.shown(), title(39));
    EXPECT_GE(timer.elapsed(), TrayItem::kMinimumIntervalMs - 20);
}

TEST(Popover, OpensUnderTheIconInsideTheScreen) {
    const QRect available(0, 28, 1280, 772);  // below a top panel
    const QSize size(392, 652);
    struct Case {
        const char* name;
        QRect anchor;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"top right icon", {1250, 2, 24, 24}, available, {888, 30}},
        {"top middle icon", {600, 2, 24, 24}, available, {415, 30}},
        {"top left icon", {4, 2, 24, 24}, available, {0, 30}},
        {"bottom panel", {1250, 775, 24, 24}, {0, 0, 1280, 772}, {888, 119}},
        {"a click point", {700, 40, 0, 0}, available, {503, 44}},
        {"screen smaller than the panel", {100, 2, 24, 24}, {0, 28, 300, 500}, {0, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Popover::placement(c.anchor, size, c.area), c.expected);
    }
    // 1080p at 1.75x leaves 1097 × 617 logical pixels under a panel: the popup shortens.
    EXPECT_EQ(Popover::fitted(QSize(1097, 617)), QSize(392, 617));
    EXPECT_EQ(Popover::fitted(QSize(1280, 772)), size);
}

// A scratch folder of this test's own, private to the user.
class Scratch {
public:
    Scratch() : path_(QDir::tempPath() + QStringLiteral("/skerrow-app-test-%1").arg(getpid())) {
        QDir(path_).removeRecursively();
        QDir().mkpath(path_);
        chmod(QFile::encodeName(path_).constData(), 0700);
    }
    ~Scratch() { QDir(path_).removeRecursively(); }
    [[nodiscard]] QString operator/(const QString& name) const { return path_ + u'/' + name; }
    [[nodiscard]] QByteArray path() const { return QFile::encodeName(path_); }

private:
    QString path_;
};

bool processUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

TEST(SingleInstance, ASecondLaunchAsksTheFirstToReopen) {
    const Scratch scratch;
    const QString path = scratch / QStringLiteral("skerrow.socket");
    {
        QFile stale(path);  // left behind by a crash
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first({path});
    int reopened = 0;
    ASSERT_TRUE(first.serve([&] { ++reopened; }));
    SingleInstance second({path});
    ASSERT_TRUE(second.askRunningToReopen());
    EXPECT_TRUE(processUntil([&] { return reopened == 1; }));

    SingleInstance nobody({path + QStringLiteral(".none")});
    EXPECT_FALSE(nobody.askRunningToReopen());
}

TEST(SingleInstance, OfTwoLaunchesAtTheSameMomentOneServesAndTheOtherAsksIt) {
    const Scratch scratch;
    const QString path = scratch / QStringLiteral("skerrow.socket");
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    // Each launch asks, takes a while to get going (as the application does before it
    // serves), serves, and stays up long enough to be asked.
    const auto launch = [&] {
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char go = 0;
            (void)!read(start[0], &go, 1);
            SingleInstance instance({path});
            if (instance.askRunningToReopen()) {
                _exit(10);
            }
            usleep(300 * 1000);
            const bool served = instance.serve([] {});
            usleep(1000 * 1000);
            _exit(served ? 20 : 1);
        }
        return child;
    };
    const pid_t a = launch();
    const pid_t b = launch();
    close(start[0]);
    close(start[1]);  // both go
    std::multiset<int> codes;
    for (const pid_t child : {a, b}) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        codes.insert(WEXITSTATUS(status));
    }
    EXPECT_EQ(codes, (std::multiset<int>{10, 20})) << "10: handed over, 20: served";
}

TEST(SingleInstance, ALaunchHeldLongerThanTheLockHandsOverToTheOneThatServedMeanwhile) {
    const Scratch scratch;
    const QString path = scratch / QStringLiteral("skerrow.socket");
    constexpr auto kLockWait = std::chrono::milliseconds(200);
    // The first launch asks and then takes longer to serve than the lock lasts: the second
    // stops waiting, finds nobody and serves.
    SingleInstance held({path}, kLockWait);
    ASSERT_FALSE(held.askRunningToReopen());
    SingleInstance second({path}, kLockWait);
    ASSERT_FALSE(second.askRunningToReopen());
    int reopened = 0;
    ASSERT_TRUE(second.serve([&] { ++reopened; }));

    // The held launch serves at last: it reopens the running one instead of taking its socket.
    int heldReopened = 0;
    EXPECT_FALSE(held.serve([&] { ++heldReopened; }));
    EXPECT_TRUE(held.handedOver());
    EXPECT_TRUE(processUntil([&] { return reopened == 1; }));
    EXPECT_TRUE(SingleInstance({path}).askRunningToReopen());
    EXPECT_TRUE(processUntil([&] { return reopened == 2; }));
    EXPECT_EQ(heldReopened, 0);
    EXPECT_FALSE(second.handedOver());
}

TEST(SingleInstance, EveryLaunchSettlesOnTheSameNextPlaceWhenAnotherUserTookTheTemporaryFolder) {
    if (getuid() != 0) {
        GTEST_SKIP() << "needs root to make a folder of another user";
    }
    const Scratch scratch;
    const QString temp = scratch / QStringLiteral("tmp");
    const QString cache = scratch / QStringLiteral("cache");
    QDir().mkpath(temp);
    QDir().mkpath(cache);
    const QString theirs = scratch / QStringLiteral("theirs");
    QDir().mkpath(theirs);
    ASSERT_EQ(chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("TMPDIR", temp.toUtf8());
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    qunsetenv("XDG_RUNTIME_DIR");
    const QString taken = temp + QStringLiteral("/skerrow-") + QString::number(getuid());
    const std::function<bool()> takers[] = {
        [&] {
            return mkdir(QFile::encodeName(taken).constData(), 0700) == 0 &&
                   chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0;
        },
        [&] { return QFile::link(theirs, taken); },
    };
    for (const auto& take : takers) {
        QDir(taken).removeRecursively();
        QFile::remove(taken);
        ASSERT_TRUE(take());
        SingleInstance first;
        ASSERT_FALSE(first.askRunningToReopen());
        int reopened = 0;
        ASSERT_TRUE(first.serve([&] { ++reopened; }));
        EXPECT_TRUE(first.servedPath().startsWith(cache)) << first.servedPath().toStdString();
        EXPECT_TRUE(SingleInstance().askRunningToReopen());
        EXPECT_TRUE(processUntil([&] { return reopened == 1; }));
    }
    QDir(taken).removeRecursively();
    QFile::remove(taken);
    qputenv("TMPDIR", oldTmp);
    oldRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", oldRuntime);
    oldCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", oldCache);
}

TEST(SingleInstance, ServesAtTheNextCandidateWhenOneCannotListenAndTheSecondLaunchFindsIt) {
    const Scratch scratch;
    const QString folderInTheWay = scratch / QStringLiteral("in-the-way.socket");
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    const QString tooLong = scratch / QString(120, u'x');
    const QString usable = scratch / QStringLiteral("skerrow.socket");
    const QStringList candidates{folderInTheWay, tooLong, usable};

    SingleInstance first(candidates);
    int reopened = 0;
    ASSERT_TRUE(first.serve([&] { ++reopened; }));
    EXPECT_EQ(first.servedPath(), usable);
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());  // left alone
    EXPECT_TRUE(SingleInstance(candidates).askRunningToReopen());
    EXPECT_TRUE(processUntil([&] { return reopened == 1; }));

    SingleInstance nowhere({folderInTheWay, tooLong});
    EXPECT_FALSE(nowhere.serve([] {}));
}

TEST(SingleInstance, UsesOnlyFoldersOfItsOwnUserThatNobodyElseMayEnter) {
    const Scratch scratch;
    const QString uid = QString::number(getuid());
    const QString temp = scratch / QStringLiteral("tmp");
    const QString cache = scratch / QStringLiteral("cache");
    QDir().mkpath(temp);
    QDir().mkpath(cache);
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("TMPDIR", temp.toUtf8());
    qputenv("XDG_CACHE_HOME", cache.toUtf8());

    const QString tempFolder = temp + QStringLiteral("/skerrow-") + uid;
    const QString cacheSocket = cache + QStringLiteral("/skerrow/skerrow.socket");
    struct Case {
        const char* name;
        std::function<bool()> prepare;  // false: cannot be set up here
        QStringList expected;
    };
    const Case cases[] = {
        {.name = "XDG_RUNTIME_DIR unset: a private folder in the temporary folder is made",
         .prepare = [] { return qunsetenv("XDG_RUNTIME_DIR"); },
         .expected = {tempFolder + QStringLiteral("/skerrow.socket"), cacheSocket}},
        {.name = "a runtime folder that others may enter is not used",
         .prepare =
             [&] {
                 return chmod(QFile::encodeName(temp).constData(), 0755) == 0 &&
                        qputenv("XDG_RUNTIME_DIR", temp.toUtf8());
             },
         .expected = {tempFolder + QStringLiteral("/skerrow.socket"), cacheSocket}},
        {.name = "a private runtime folder of the user comes first",
         .prepare =
             [&] {
                 return chmod(QFile::encodeName(temp).constData(), 0700) == 0 &&
                        qputenv("XDG_RUNTIME_DIR", temp.toUtf8());
             },
         .expected = {temp + QStringLiteral("/skerrow-") + uid + QStringLiteral(".socket"),
                      tempFolder + QStringLiteral("/skerrow.socket"), cacheSocket}},
        {.name = "a temporary folder made by someone with access for others is skipped",
         .prepare =
             [&] {
                 return qunsetenv("XDG_RUNTIME_DIR") &&
                        chmod(QFile::encodeName(tempFolder).constData(), 0777) == 0;
             },
         .expected = {cacheSocket}},
        {.name = "a symbolic link in its place is skipped",
         .prepare =
             [&] { return QDir(tempFolder).removeRecursively() && QFile::link(cache, tempFolder); },
         .expected = {cacheSocket}},
        {.name = "a folder of another user is skipped",
         .prepare =
             [&] {
                 QFile::remove(tempFolder);
                 return getuid() == 0 &&
                        mkdir(QFile::encodeName(tempFolder).constData(), 0700) == 0 &&
                        chown(QFile::encodeName(tempFolder).constData(), 65534, 65534) == 0;
             },
         .expected = {cacheSocket}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.prepare()) {
            std::cout << "not checked here: " << c.name << "\n";
            continue;
        }
        EXPECT_EQ(SingleInstance::defaultCandidates(), c.expected);
    }
    qputenv("TMPDIR", oldTmp);
    oldRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", oldRuntime);
    oldCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", oldCache);
}

TEST(SingleInstance, NeverHandsOverToAServerOfAnotherUser) {
    if (getuid() != 0) {
        GTEST_SKIP() << "needs root to run a server as another user";
    }
    const Scratch scratch;
    chmod(scratch.path().constData(), 0755);
    const QString shared = scratch / QStringLiteral("shared");
    QDir().mkpath(shared);
    chmod(QFile::encodeName(shared).constData(), 01777);  // like /tmp
    const QString path = shared + QStringLiteral("/skerrow.socket");
    const QByteArray name = QFile::encodeName(path);

    // Another user's process listening where this user's instance would be looked for.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(1);
        }
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(fd, 4) != 0) {
            _exit(1);
        }
        chmod(name.constData(), 0777);
        (void)!write(ready[1], "r", 1);
        const int client = accept(fd, nullptr, nullptr);
        char request[16] = {};
        const ssize_t n = read(client, request, sizeof request);
        _exit(n > 0 ? 3 : 0);  // 3: it was told something
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);

    EXPECT_FALSE(SingleInstance({path}).askRunningToReopen());
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the other user's server was sent a request";
}

TEST(Options, ParsesTheCommandLine) {
    using Format = Options::Format;
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::function<void(const Options&)> check;
    };
    const Case cases[] = {
        {"every option",
         {"skerrow", "--demo", "--headless", "--format", "waybar", "--diagnostic-output",
          "/tmp/s.json", "--screenshot", "a.png", "--state", "stale"},
         [](const Options& o) {
             EXPECT_TRUE(o.demo && o.headless && !o.showPopover);
             EXPECT_EQ(o.format, Format::waybar);
             EXPECT_EQ(o.diagnosticOutput, "/tmp/s.json");
             EXPECT_EQ(o.screenshot, "a.png");
             EXPECT_EQ(o.screenshotState, "stale");
             EXPECT_TRUE(o.warnings.empty());
         }},
        {"values after =",
         {"skerrow", "--format=i3blocks", "--diagnostic-output=/tmp/a=b.json", "--state=tray",
          "--screenshot=t.png"},
         [](const Options& o) {
             EXPECT_EQ(o.format, Format::i3blocks);
             EXPECT_EQ(o.diagnosticOutput, "/tmp/a=b.json");
             EXPECT_EQ(o.screenshot, "t.png");
             EXPECT_EQ(o.screenshotState, "tray");
         }},
        {"--show-popover as the diagnostic path still counts",
         {"skerrow", "--diagnostic-output", "--show-popover"},
         [](const Options& o) {
             EXPECT_TRUE(o.showPopover);
             EXPECT_EQ(o.diagnosticOutput, "--show-popover");
         }},
        {"the first diagnostic path counts; as the last argument it asks for nothing",
         {"skerrow", "--diagnostic-output", "a.json", "--diagnostic-output"},
         [](const Options& o) {
             EXPECT_EQ(o.diagnosticOutput, "a.json");
             EXPECT_EQ(o.modelArguments("skerrow"),
                       (std::vector<std::string>{"skerrow", "--diagnostic-output", "a.json"}));
         }},
        {"a session manager's arguments are ignored with a warning",
         {"skerrow", "-session", "10d3f", "--show-popover", "--demo=1"},
         [](const Options& o) {
             EXPECT_TRUE(o.showPopover);
             EXPECT_FALSE(o.demo);
             EXPECT_EQ(o.warnings, std::vector<std::string>{
                                       "ignoring unknown arguments: -session 10d3f --demo=1"});
             EXPECT_EQ(o.format, Format::tsv);
             EXPECT_EQ(o.modelArguments("skerrow"), std::vector<std::string>{"skerrow"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto options = Options::parse(c.arguments, error);
        ASSERT_TRUE(options) << error;
        c.check(*options);
    }
}

TEST(Options, RefusesAMissingValueOrAnUnknownFormat) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"skerrow", "--screenshot"}, "--screenshot needs a value"},
        {{"skerrow", "--state="}, "--state needs a value"},
        {{"skerrow", "--headless", "--format"}, "--format needs a value"},
        {{"skerrow", "--format=json"}, "unknown format: json (use tsv, plain, waybar or i3blocks)"},
    };
    for (const auto& [arguments, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Options::parse(arguments, error));
        EXPECT_EQ(error, expected);
    }
}

}  // namespace
}  // namespace skerrow
