#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cmath>
#include <map>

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

Reading read(const QImage& icon, const QColor& panel) {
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
                const Reading r = read(icon, panel);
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

    const StatusTitle odd{.title = "—°", .tooltip = "<b>ST</b>\x1b[2J · Live LAN weather"};
    EXPECT_EQ(TrayItem::busToolTip(odd), QStringLiteral("—°\n‹b›ST‹/b›\uFFFD[2J · Live LAN weather"));
    QTextDocument shown;
    shown.setHtml(TrayItem::dockedToolTip(odd));
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("—°  <b>ST</b>\uFFFD[2J · Live LAN weather"));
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

TEST(SingleInstance, ASecondLaunchAsksTheFirstToReopen) {
    const QString path = QStringLiteral("/tmp/skerrow-test-%1.socket").arg(getpid());
    QFile::remove(path);
    {
        QFile stale(path);  // left behind by a crash
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first(path);
    int reopened = 0;
    ASSERT_TRUE(first.serve([&] { ++reopened; }));
    const SingleInstance second(path);
    ASSERT_TRUE(second.askRunningToReopen());
    QElapsedTimer timer;
    timer.start();
    while (reopened == 0 && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(reopened, 1);

    const SingleInstance nobody(path + QStringLiteral(".none"));
    EXPECT_FALSE(nobody.askRunningToReopen());
}

TEST(Options, ParsesTheCommandLine) {
    std::string error;
    const auto options = Options::parse({"skerrow", "--demo", "--show-popover", "--diagnostic-output",
                                         "/tmp/s.json", "--screenshot", "a.png", "--state", "stale"},
                                        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->demo);
    EXPECT_TRUE(options->showPopover);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->screenshot, "a.png");
    EXPECT_EQ(options->screenshotState, "stale");

    EXPECT_TRUE(Options::parse({"skerrow", "--diagnostic-output"}, error));  // asks for nothing
    EXPECT_FALSE(Options::parse({"skerrow", "--screenshot"}, error));
    EXPECT_EQ(error, "--screenshot needs a value");
    EXPECT_FALSE(Options::parse({"skerrow", "-x"}, error));
    EXPECT_EQ(error, "unknown option: -x");
}

}  // namespace
}  // namespace skerrow
