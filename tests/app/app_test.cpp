// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <limits>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/popover.hpp"
#include "app/popup_placement.hpp"
#include "app/single_instance.hpp"
#include "app/tray/title_icon.hpp"
#include "app/tray/tray_item.hpp"

namespace skerrow {
namespace {

// Tests tray icons, tray tooltips, popup placement, the single-instance handover and the command
// line. The icon tests need no stored pictures: they flatten an icon onto a light or dark panel
// with onPanel, then judge pixels by the contrast built on this sRGB luminance and measure glyphs
// with inkOf. The instance tests use real Unix sockets inside a Scratch folder, partly with forked
// children or a second user id. Tests that wait for an effect run Qt's events themselves, and
// those that change environment variables put them back at their end.
double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ratio is the same in either order of arguments and runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black on white.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast between these two greys is about 14:1, so each can serve as the text colour on the
// other.
const QColor kLightPanel(0xf0, 0xf0, 0xf0);
const QColor kDarkPanel(0x20, 0x20, 0x20);

// An icon has transparent parts, and contrast can only be judged on what is finally seen, so it is
// painted on an opaque ground first. The icon must have a device pixel ratio of 1, or it would not
// fill the image. The temporary painter ends with its statement, before the image is returned.
QImage onPanel(const QImage& icon, const QColor& panel) {
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter(&shown).drawImage(QPoint(0, 0), icon);
    return shown;
}

// The digits' ink: pixels that stand out from the ground by 3:1 or more (the ground is the
// badge's fill, or the panel for plain text), in the icon's middle, inside the rim.
struct Ink {
    // -1 stands for no ink found yet, which height() reports as 0.
    int top = -1;
    int bottom = -1;
    int runs = 0;  // groups of adjacent columns with ink: the glyphs, where they do not touch
    [[nodiscard]] int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink inkOf(const QImage& shown, const QColor& ground) {
    Ink ink;
    // The margin left out on each side is a sixteenth of the width, rounded and at least 1, plus
    // one pixel: 2 at 16 and 22 px, 3 at 24 and 32 px. Without it a badge's rim would count as
    // ink.
    const int rim = std::max(1, static_cast<int>(std::lround(shown.width() / 16.0))) + 1;
    bool inRun = false;
    for (int x = rim; x < shown.width() - rim; ++x) {
        bool column = false;
        for (int y = rim; y < shown.height() - rim; ++y) {
            if (contrast(shown.pixelColor(x, y), ground) >= 3) {
                column = true;
                ink.top = ink.top < 0 ? y : std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        // A run is counted at its first inked column, so two glyphs need at least one blank column
        // between them to count as two.
        ink.runs += column && !inRun ? 1 : 0;
        inRun = column;
    }
    return ink;
}

// Each row gives a lower bound for the height of the digits but an exact number of glyphs. At 16
// px "-12°C" must show three runs, the minus sign, 1 and 2, since the degree sign and unit are
// dropped; "-3,5°C" shows four because the comma stands alone.
TEST(TitleIcon, DigitsStandTheSlotsHeightAndEachGlyphStandsApart) {
    struct Case {
        const char* title;
        int size;
        int leastHeight;
        int glyphs;
    };
    const Case cases[] = {
        {"22°C", 16, 9, 2},   {"22°C", 22, 12, 2},  {"22°C", 24, 13, 2},  {"22°C", 32, 17, 2},
        {"100°F", 16, 7, 3},  {"-12°C", 16, 7, 3},  {"100°F", 22, 10, 3}, {"-12°C", 22, 10, 3},
        {"100°F", 24, 11, 3}, {"-12°C", 32, 14, 3}, {"7°C ·", 16, 10, 2},
        // A decimal comma and a minus sign (U+2212 in Swedish) stand apart like the point does.
        {"-3,5°C", 16, 6, 4}, {"22,4°C", 22, 8, 4}, {"\u22123,5°C", 22, 8, 4},
    };
    for (const Case& c : cases) {
        for (const TrayFace::Style style : {TrayFace::Style::Badge, TrayFace::Style::PlainText}) {
            for (const QColor& panel : {kLightPanel, kDarkPanel}) {
                // The trailing dot in a title marks a stale reading. It is not drawn as a glyph,
                // so "7°C ·" still expects two runs, the 7 and the degree sign.
                const bool stale = std::string(c.title).ends_with("·");
                SCOPED_TRACE(testing::Message() << c.title << " at " << c.size << " px on " << panel.name().toStdString()
                                                << (style == TrayFace::Style::Badge ? ", badge" : ", plain"));
                // The text takes the other panel's grey, so that plain digits lie far above the
                // 3:1 that inkOf asks for.
                const QColor text = panel == kLightPanel ? kDarkPanel : kLightPanel;
                const QImage icon = TitleIcon::draw({.title = c.title, .stale = stale, .style = style, .text = text}, c.size, 1.0);
                // Stops the test here on a wrong size, because the pixel heights below mean
                // nothing at another scale.
                ASSERT_EQ(icon.size(), QSize(c.size, c.size));
                const QImage shown = onPanel(icon, panel);
                const QColor ground = style == TrayFace::Style::PlainText ? panel
                                      : stale ? TitleIcon::staleFill()
                                              : TitleIcon::liveBadge();
                const Ink ink = inkOf(shown, ground);
                EXPECT_GE(ink.height(), c.leastHeight);
                EXPECT_EQ(ink.runs, c.glyphs);
            }
        }
    }
    // What is drawn depends on the room: two or three digits lose the degree sign, a single digit
    // keeps it, and the placeholder dash loses it. A typed hyphen becomes the true minus sign
    // U+2212.
    EXPECT_EQ(TitleIcon::drawnText("22°C", 16), QStringLiteral("22"));
    EXPECT_EQ(TitleIcon::drawnText("100°F", 22), QStringLiteral("100"));
    EXPECT_EQ(TitleIcon::drawnText("-12°C", 16), QStringLiteral("\u221212"));
    EXPECT_EQ(TitleIcon::drawnText("22°C ·", 22), TitleIcon::drawnText("22°C", 22));
    EXPECT_EQ(TitleIcon::drawnText("—°", 16), QStringLiteral("—"));
    EXPECT_EQ(TitleIcon::drawnText("7°C", 16), QStringLiteral("7°"));
    EXPECT_NE(TitleIcon::draw({.title = "23°C"}, 22, 1.0), TitleIcon::draw({.title = "22°C"}, 22, 1.0));
    const QImage sharp = TitleIcon::draw({.title = "22°C"}, 22, 2.0);
    // At ratio 2 the size counts logical pixels, so 22 becomes 44 device pixels and the image
    // carries the ratio.
    EXPECT_EQ(sharp.size(), QSize(44, 44));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
}

TEST(TitleIcon, BadgeEdgesHoldOnLightAndDarkPanelsAndStaleDiffersInShape) {
    for (const int size : {16, 22, 24, 32}) {
        for (const QColor& panel : {kLightPanel, kDarkPanel}) {
            SCOPED_TRACE(testing::Message() << size << " px on " << panel.name().toStdString());
            // All three faces use the default badge style and are flattened on the same panel, so
            // that their edges can be compared.
            const QImage live = onPanel(TitleIcon::draw({.title = "22°C"}, size, 1.0), panel);
            const QImage stale = onPanel(TitleIcon::draw({.title = "22°C ·", .stale = true}, size, 1.0), panel);
            const QImage error = onPanel(TitleIcon::draw({.title = "—°", .error = true}, size, 1.0), panel);
            // The edge: the outermost pixel at mid-height, fully covered.
            for (const QImage* icon : {&live, &stale, &error}) {
                // Column 0 at mid-height avoids rounded corners, where the panel would shine
                // through and lower the contrast.
                EXPECT_GE(contrast(icon->pixelColor(0, size / 2), panel), 3.0);
            }
            // Live: one fill from edge to digits; stale: a rim round a darker fill.
            const int inside = std::max(1, static_cast<int>(std::lround(size / 16.0))) + 1;
            // A ratio under 1.1 means practically one colour; the stale badge must reach 2.0
            // between the same two pixels, so the two can be told apart without relying on hue.
            EXPECT_LT(contrast(live.pixelColor(0, size / 2), live.pixelColor(inside, size / 2)), 1.1);
            EXPECT_GE(contrast(stale.pixelColor(0, size / 2), stale.pixelColor(inside, size / 2)), 2.0);
            // White digits on every badge.
            for (const QColor& fill : {TitleIcon::liveBadge(), TitleIcon::staleFill(), TitleIcon::errorBadge()}) {
                EXPECT_GE(contrast(fill, Qt::white), 4.5) << fill.name().toStdString();
            }
        }
    }
}

TEST(TitleIcon, AListenerErrorAndAStaleReadingShowInPlainTextToo) {
    for (const int size : {16, 22}) {
        SCOPED_TRACE(size);
        // The waiting face and the failing one share the title "—°", so the error flag alone has
        // to change the picture.
        const TrayFace waiting{.title = "—°"};
        EXPECT_NE(TitleIcon::draw({.title = "—°", .error = true}, size, 1.0), TitleIcon::draw(waiting, size, 1.0));
        TrayFace plain{.title = "22°C", .style = TrayFace::Style::PlainText, .text = kLightPanel};
        const QImage live = TitleIcon::draw(plain, size, 1.0);
        plain.stale = true;
        plain.title = "22°C ·";
        const QImage stale = onPanel(TitleIcon::draw(plain, size, 1.0), kDarkPanel);
        // The dotted line under the digits, apart from them.
        const Ink digits = inkOf(onPanel(live, kDarkPanel), kDarkPanel);
        const auto marks = [&](const QImage& shown) {
            int count = 0;
            // Counting starts two rows below the digits. The row directly beneath them is left
            // out, so marks that touch the digits do not count through it.
            for (int y = digits.bottom + 2; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    count += contrast(shown.pixelColor(x, y), kDarkPanel) >= 3 ? 1 : 0;
                }
            }
            return count;
        };
        EXPECT_EQ(marks(onPanel(live, kDarkPanel)), 0);
        // Three inked pixels are the least that passes as a dotted line; the live icon must have
        // none in the same area.
        EXPECT_GE(marks(stale), 3);
        // Plain text has no badge: the corners stay the panel's.
        EXPECT_EQ(onPanel(live, kDarkPanel).pixelColor(0, 0), kDarkPanel);
        plain.error = true;
        EXPECT_NE(TitleIcon::draw(plain, size, 1.0), TitleIcon::draw({.title = "—°", .style = plain.style}, size, 1.0));
    }
}

TEST(TrayItem, ToolTipsArePlainTextThatShowsNetworkTextLiterally) {
    const StatusTitle live{.title = "22°C",
                           .tooltip = "ST-00012345 · Live LAN weather",
                           .accessibilityLabel = "Station temperature 22°C"};
    // The two tooltips are built differently: the bus one puts title and tooltip on two lines, the
    // docked one puts the spoken label and the tooltip on one line, two spaces apart.
    EXPECT_EQ(TrayItem::busToolTip(live), QStringLiteral("22°C\nST-00012345 · Live LAN weather"));
    EXPECT_EQ(TrayItem::dockedToolTip(live),
              QStringLiteral("Station temperature 22°C  ST-00012345 · Live LAN weather"));

    // Markup, a terminal escape, a line separator and a direction override from the network.
    const StatusTitle odd{.title = "—°",
                          .tooltip = "<b>ST</b>\x1b[2J\u2028\u202e · Live LAN weather",
                          .accessibilityLabel = "—°"};
    // Angle brackets are replaced by the look-alikes ‹ and ›, so a host that interprets markup
    // finds none, and control or direction characters are spelled out as escapes.
    EXPECT_EQ(TrayItem::busToolTip(odd),
              QStringLiteral("—°\n‹b›ST‹/b›\\u001b[2J\\u2028\\u202e · Live LAN weather"));
    QTextDocument shown;
    // The docked tooltip is HTML, so it is rendered and the visible text compared. The literal <b>
    // has to come back as characters, not as bold type.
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
    // Nineteen more titles arrived, but no events have been processed since the first, so the
    // display has not moved.
    EXPECT_EQ(item.shown(), title(20));
    QElapsedTimer timer;
    timer.start();
    // The loop ends as soon as the last title shows; the two seconds only bound a failing run.
    // Titles between 20 and 39 need not appear.
    while (item.shown() != title(39) && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    EXPECT_EQ(item.shown(), title(39));
    // The timer starts after the burst, when part of the interval has already gone by, hence the
    // allowance of 20 ms.
    EXPECT_GE(timer.elapsed(), TrayItem::kMinimumIntervalMs - 20);
}

TEST(PopupPlacement, OpensNextToTheIconBeyondItsPanelInsideTheScreen) {
    const QRect screen(0, 0, 1280, 800);
    const QSize size(392, 652);
    struct Case {
        const char* name;
        TrayAnchor anchor;
        QRect available;
        QRect expected;
    };
    // For icons the popup is centred on the icon, kept inside the available area and set 4 px from
    // the panel: an icon at x 600 has its centre at 612, and 612 - 196 = 416. For clicks the popup
    // starts 16 + 4 px past the point: y 15 gives 16 + 16 + 4 = 36, and y 2 gives 3 + 16 + 4 = 23.
    const Case cases[] = {
        // A window manager reserved the panel's strip.
        {"top right icon", TrayAnchor::icon({1250, 2, 24, 24}), {0, 28, 1280, 772}, {{888, 32}, size}},
        {"top middle icon", TrayAnchor::icon({600, 2, 24, 24}), {0, 28, 1280, 772}, {{416, 32}, size}},
        {"top left icon", TrayAnchor::icon({4, 2, 24, 24}), {0, 28, 1280, 772}, {{0, 32}, size}},
        {"bottom panel", TrayAnchor::icon({1250, 775, 24, 24}), {0, 0, 1280, 772}, {{888, 116}, size}},
        {"left panel", TrayAnchor::icon({3, 400, 24, 24}), {30, 0, 1250, 800}, {{34, 86}, size}},
        {"right panel", TrayAnchor::icon({1253, 100, 24, 24}), {0, 0, 1250, 800}, {{854, 0}, size}},
        // No reserved strip: the panel reaches twice the point's distance, 16 px at least.
        {"click in a top panel", TrayAnchor::at({700, 15}), screen, {{504, 36}, size}},
        {"click at a top panel's edge", TrayAnchor::at({700, 2}), screen, {{504, 23}, size}},
        {"click in a bottom panel", TrayAnchor::at({1270, 785}), screen, {{888, 765 - 652}, size}},
        {"click in a right panel", TrayAnchor::at({1265, 400}), screen, {{1280 - 15 - 16 - 4 - 392, 74}, size}},
        {"click in the middle", TrayAnchor::at({640, 300}), screen, {{444, 321}, QSize(392, 479)}},
        // A short screen: the popup shortens between the panel and the far edge.
        {"short screen", TrayAnchor::icon({100, 2, 24, 24}), {0, 28, 300, 500}, {{0, 32}, QSize(300, 496)}},
        {"1080p at 1.75x", TrayAnchor::icon({1060, 2, 16, 16}), {0, 20, 1097, 597}, {{705, 24}, QSize(392, 593)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = popupRect(c.anchor, size, {.geometry = screen, .available = c.available});
        EXPECT_EQ(placed, c.expected);
        // These two hold for every row whatever the exact rectangle: the popup never covers its
        // anchor and never leaves the available area, even when it had to shrink.
        EXPECT_FALSE(placed.intersects(c.anchor.area));
        EXPECT_TRUE(c.available.contains(placed));
    }
}

TEST(PopupPlacement, OnlyPointsNearAnEdgeCanBeOnAPanel) {
    // The screen begins at x = 100, so distances must be taken from its own edges: 1370 is near
    // the right edge at 1380, while 50 lies outside.
    const ScreenArea screen{.geometry = {100, 0, 1280, 800}, .available = {100, 0, 1280, 800}};
    EXPECT_TRUE(withinPanelReach({700, 10}, screen));
    EXPECT_TRUE(withinPanelReach({1370, 400}, screen));
    EXPECT_TRUE(withinPanelReach({700, 799}, screen));
    EXPECT_FALSE(withinPanelReach({700, 400}, screen));
    EXPECT_FALSE(withinPanelReach({50, 10}, screen));  // off the screen
    // A point at the integer limit must be turned down without sums that overflow.
    EXPECT_FALSE(withinPanelReach({std::numeric_limits<int>::max(), 0}, screen));
}

TEST(PopupPlacement, ExtremeValuesStayOnTheScreenWithoutOverflow) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const ScreenArea screen{.geometry = {0, 0, 1280, 800}, .available = {0, 30, 1280, 770}};
    for (const QPoint point : {QPoint(kMin, kMin), QPoint(kMax, kMax), QPoint(kMin, kMax), QPoint(kMax, 0)}) {
        SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
        // Each of these points lies outside the screen, so there is no logical point for it; the
        // popup still has to land inside the available area.
        EXPECT_FALSE(logicalPoint(point, std::span(&screen, 1)));
        EXPECT_TRUE(screen.available.contains(popupRect(TrayAnchor::at(point), Popover::fullSize(), screen)));
    }
    // QRect itself computes x1 - 1 in places: the widest rectangle it can hold.
    const QRect huge(QPoint(kMin + 1, kMin + 1), QPoint(kMax - 1, kMax - 1));
    // The anchor exceeds the screen on every side and so does the wanted size, yet the result must
    // fit the screen.
    EXPECT_TRUE(screen.geometry.contains(popupRect(TrayAnchor::icon(huge), {kMax, kMax}, screen)));
    // Negative wanted sizes count as zero instead of giving a rectangle that is turned inside out.
    EXPECT_EQ(popupRect(TrayAnchor::at({5, 5}), {-5, kMin}, screen).size(), QSize(0, 0));
    // A ratio that is not a number must act as 1: further down, logicalPoint returns the point
    // unchanged on this screen.
    const ScreenArea odd{.geometry = huge, .available = huge, .devicePixelRatio = std::nan("")};
    EXPECT_TRUE(huge.contains(popupRect(TrayAnchor::at({kMax, kMin}), {400, 600}, odd)));
    EXPECT_EQ(logicalPoint({kMax - 2, kMax - 2}, std::span(&odd, 1)), QPoint(kMax - 2, kMax - 2));
    const ScreenArea none{};
    // An empty screen offers nothing to fit into, so the popup keeps its wanted size and sits at
    // the origin.
    EXPECT_EQ(popupRect(TrayAnchor::at({kMin, kMax}), {400, 600}, none), QRect(0, 0, 400, 600));
}

TEST(PopupPlacement, HostPointsInDevicePixelsBecomeLogicalOnTheirScreen) {
    // Two screens side by side: 1280 × 800 at 1.5 (1920 × 1200 device pixels) and a second
    // one at 1x whose corner Qt keeps at its device place.
    const ScreenArea screens[] = {{.geometry = {0, 0, 1280, 800}, .available = {0, 0, 1280, 800}, .devicePixelRatio = 1.5},
                                  {.geometry = {1920, 0, 1024, 768}, .available = {1920, 0, 1024, 768}}};
    struct Case {
        QPoint device;
        std::optional<QPoint> logical;
    };
    // On the first screen device pixels are divided by 1.5 and rounded down: 1005 gives 670 and
    // 1919 gives 1279. The second begins at 1920 and is 768 high and 1024 wide, so y = 1199 and x
    // = 2944 both miss it.
    const Case cases[] = {
        {{1005, 15}, QPoint(670, 10)},  {{0, 0}, QPoint(0, 0)},       {{1919, 1199}, QPoint(1279, 799)},
        {{1920, 10}, QPoint(1920, 10)}, {{1920, 1199}, std::nullopt}, {{2944, 0}, std::nullopt},
        {{-1, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device.x() << ", " << c.device.y());
        EXPECT_EQ(logicalPoint(c.device, screens), c.logical);
    }
    const ScreenArea doubled{.geometry = {0, 0, 640, 400}, .available = {0, 0, 640, 400}, .devicePixelRatio = 2};
    // 1265 / 2 is 632.5, and the result has to be the pixel that contains it, 632.
    EXPECT_EQ(logicalPoint({1265, 20}, std::span(&doubled, 1)), QPoint(632, 10));
}

// A scratch folder of this test's own, private to the user.
class Scratch {
public:
    // The process id keeps test programs that run side by side apart. Leftovers of an earlier
    // process with the same id are removed first.
    Scratch() : path_(QDir::tempPath() + QStringLiteral("/skerrow-app-test-%1").arg(getpid())) {
        QDir(path_).removeRecursively();
        QDir().mkpath(path_);
        // mkpath follows the umask, so the mode is set explicitly afterwards.
        chmod(QFile::encodeName(path_).constData(), 0700);
    }
    // Tests declare their Scratch first, so it is destroyed last, after the instances whose
    // sockets lie in it. Forked children leave through _exit and so never run this, which would
    // delete the folder under the parent.
    ~Scratch() { QDir(path_).removeRecursively(); }
    [[nodiscard]] QString operator/(const QString& name) const { return path_ + u'/' + name; }
    [[nodiscard]] QByteArray path() const { return QFile::encodeName(path_); }

private:
    QString path_;
};

// Runs Qt's events until the condition holds or five seconds have passed. The condition is asked
// once more at the end, so a timeout simply returns false and the caller's EXPECT reports it.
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
        // An ordinary file at the socket's path stands for the leftover; binding would fail on it
        // unless serve clears it away.
        QFile stale(path);  // left behind by a crash
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first({path});
    int reopened = 0;
    ASSERT_TRUE(first.serve([&] { ++reopened; }));
    SingleInstance second({path});
    ASSERT_TRUE(second.askRunningToReopen());
    // Both instances live in this process, so the callback may need the event loop to run before
    // it can be counted.
    EXPECT_TRUE(processUntil([&] { return reopened == 1; }));

    // Nobody serves at this path, so asking has to fail instead of waiting for an answer.
    SingleInstance nobody({path + QStringLiteral(".none")});
    EXPECT_FALSE(nobody.askRunningToReopen());
}

TEST(SingleInstance, OfTwoLaunchesAtTheSameMomentOneServesAndTheOtherAsksIt) {
    const Scratch scratch;
    const QString path = scratch / QStringLiteral("skerrow.socket");
    // The pipe is the starting signal. Each child blocks reading from it until the parent closes
    // the write end, and the end of file then releases both together.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    // Each launch asks, takes a while to get going (as the application does before it
    // serves), serves, and stays up long enough to be asked.
    const auto launch = [&] {
        const pid_t child = fork();
        if (child == 0) {
            // A child must drop its own copy of the write end, or its read would never see the end
            // of file.
            close(start[1]);
            char go = 0;
            (void)!read(start[0], &go, 1);
            SingleInstance instance({path});
            if (instance.askRunningToReopen()) {
                // _exit skips destructors and the test framework's own ending, which belong to the
                // parent alone.
                _exit(10);
            }
            // This pause lies between asking and serving, just where a second launch could also
            // find nobody. The test passes only if that gap is covered.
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
    // Which child wins is left open, so the codes are compared without order. A multiset also
    // keeps two equal codes, which shows when both served or both handed over.
    std::multiset<int> codes;
    for (const pid_t child : {a, b}) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit code to compare, so it fails here.
        ASSERT_TRUE(WIFEXITED(status));
        codes.insert(WEXITSTATUS(status));
    }
    EXPECT_EQ(codes, (std::multiset<int>{10, 20})) << "10: handed over, 20: served";
}

TEST(SingleInstance, ALaunchHeldLongerThanTheLockHandsOverToTheOneThatServedMeanwhile) {
    const Scratch scratch;
    const QString path = scratch / QStringLiteral("skerrow.socket");
    // A short wait, given to both instances, so that the second one gives up on the lock quickly.
    constexpr auto kLockWait = std::chrono::milliseconds(200);
    // The first launch asks and then takes longer to serve than the lock lasts: the second
    // stops waiting, finds nobody and serves.
    SingleInstance held({path}, kLockWait);
    // The answer is no because nothing serves yet. From here until its serve call this instance
    // stands for a slow launch.
    ASSERT_FALSE(held.askRunningToReopen());
    SingleInstance second({path}, kLockWait);
    ASSERT_FALSE(second.askRunningToReopen());
    int reopened = 0;
    ASSERT_TRUE(second.serve([&] { ++reopened; }));

    // The held launch serves at last: it reopens the running one instead of taking its socket.
    int heldReopened = 0;
    // serve returns false both when it hands over and when it cannot listen; handedOver tells the
    // two apart.
    EXPECT_FALSE(held.serve([&] { ++heldReopened; }));
    EXPECT_TRUE(held.handedOver());
    EXPECT_TRUE(processUntil([&] { return reopened == 1; }));
    // A third launch must still reach the second instance, which shows that the held one did not
    // replace its socket.
    EXPECT_TRUE(SingleInstance({path}).askRunningToReopen());
    EXPECT_TRUE(processUntil([&] { return reopened == 2; }));
    EXPECT_EQ(heldReopened, 0);
    EXPECT_FALSE(second.handedOver());
}

TEST(SingleInstance, EveryLaunchSettlesOnTheSameNextPlaceWhenAnotherUserTookTheTemporaryFolder) {
    // Only root may give a folder to another user with chown.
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
    // qgetenv returns a null array for an unset variable, which the end of the test uses to tell
    // unset from empty.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("TMPDIR", temp.toUtf8());
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    // Without a runtime folder, the folder inside the temporary one is the first candidate, and
    // that is the one taken over here.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString taken = temp + QStringLiteral("/skerrow-") + QString::number(getuid());
    // The place can be taken in two ways: by a real folder that belongs to another user, or by a
    // link to such a folder.
    const std::function<bool()> takers[] = {
        [&] {
            return mkdir(QFile::encodeName(taken).constData(), 0700) == 0 &&
                   chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0;
        },
        [&] { return QFile::link(theirs, taken); },
    };
    for (const auto& take : takers) {
        // Clears what the previous round left. A folder goes with the first call, a link with the
        // second; in the first round neither finds anything.
        QDir(taken).removeRecursively();
        QFile::remove(taken);
        ASSERT_TRUE(take());
        // Built without a list of paths, so it works out its candidates from the environment set
        // above, as a real launch would.
        SingleInstance first;
        ASSERT_FALSE(first.askRunningToReopen());
        int reopened = 0;
        ASSERT_TRUE(first.serve([&] { ++reopened; }));
        // With the temporary place taken, the instance must have moved on to the cache folder. The
        // next launch starts from the same environment and has to arrive there too.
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
    // A folder at the socket's path cannot be bound to, and it must not be deleted to make room.
    const QString folderInTheWay = scratch / QStringLiteral("in-the-way.socket");
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    // The file name alone has 120 characters, more than the 108 bytes that a Unix socket address
    // can hold on Linux.
    const QString tooLong = scratch / QString(120, u'x');
    const QString usable = scratch / QStringLiteral("skerrow.socket");
    const QStringList candidates{folderInTheWay, tooLong, usable};

    SingleInstance first(candidates);
    int reopened = 0;
    ASSERT_TRUE(first.serve([&] { ++reopened; }));
    EXPECT_EQ(first.servedPath(), usable);
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());  // left alone
    // The second launch is given the same list and has to pass over the two unusable places to
    // reach the third.
    EXPECT_TRUE(SingleInstance(candidates).askRunningToReopen());
    EXPECT_TRUE(processUntil([&] { return reopened == 1; }));

    // With only unusable candidates left, serve has to report failure.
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
    // The rows run in order and build on each other: the first call of defaultCandidates makes the
    // folder in the temporary one, a later row opens that folder to others, the next replaces it
    // with a link, and the last replaces the link. Reordering them changes what they test.
    const Case cases[] = {
        {.name = "XDG_RUNTIME_DIR unset: a private folder in the temporary folder is made",
         .prepare = [] { return qunsetenv("XDG_RUNTIME_DIR"); },
         .expected = {tempFolder + QStringLiteral("/skerrow.socket"), cacheSocket}},
        {.name = "a runtime folder that others may enter is not used",
         .prepare =
             [&] {
                 // The folder exists and belongs to the user, but mode 0755 lets others in, so the
                 // expected list is the same as with no runtime folder at all.
                 return chmod(QFile::encodeName(temp).constData(), 0755) == 0 &&
                        qputenv("XDG_RUNTIME_DIR", temp.toUtf8());
             },
         .expected = {tempFolder + QStringLiteral("/skerrow.socket"), cacheSocket}},
        {.name = "a private runtime folder of the user comes first",
         .prepare =
             [&] {
                 // The same folder closed to 0700 now counts. The socket sits directly in it, with
                 // the user id in its name.
                 return chmod(QFile::encodeName(temp).constData(), 0700) == 0 &&
                        qputenv("XDG_RUNTIME_DIR", temp.toUtf8());
             },
         .expected = {temp + QStringLiteral("/skerrow-") + uid + QStringLiteral(".socket"),
                      tempFolder + QStringLiteral("/skerrow.socket"), cacheSocket}},
        {.name = "a temporary folder made by someone with access for others is skipped",
         .prepare =
             [&] {
                 // The folder made by the first row is opened to everybody, which must rule it out
                 // although its owner is right.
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
                 // Removes the link left by the row before; deleting through it would reach the
                 // cache folder.
                 QFile::remove(tempFolder);
                 // The user id is tested first, so without root no folder is made and the row is
                 // reported as not checked.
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
        // The candidates are worked out anew for each row, after its preparation has changed
        // folders and environment.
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
    // Scratch is private by default; the other user has to get through it to reach the shared
    // folder.
    chmod(scratch.path().constData(), 0755);
    const QString shared = scratch / QStringLiteral("shared");
    QDir().mkpath(shared);
    chmod(QFile::encodeName(shared).constData(), 01777);  // like /tmp
    const QString path = shared + QStringLiteral("/skerrow.socket");
    // The path is encoded before the fork, so the child only has to copy bytes.
    const QByteArray name = QFile::encodeName(path);

    // Another user's process listening where this user's instance would be looked for.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The group has to change first, because after setuid the process no longer has the right
        // to change it.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(1);
        }
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed, so the copied name ends in a null byte as long as it is shorter
        // than sun_path.
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(fd, 4) != 0) {
            _exit(1);
        }
        // The socket is opened to everybody, so file permissions are not what keeps the client
        // from asking.
        chmod(name.constData(), 0777);
        (void)!write(ready[1], "r", 1);
        // Waits for the client to connect. If it closes without sending, the read returns 0 and
        // the child exits with 0, the result the test wants.
        const int client = accept(fd, nullptr, nullptr);
        char request[16] = {};
        const ssize_t n = read(client, request, sizeof request);
        _exit(n > 0 ? 3 : 0);  // 3: it was told something
    }
    // With the parent's write end closed, a child that fails early gives an end of file here, so
    // the read below returns 0 and does not hang.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);

    // The temporary instance is gone when this statement ends, so no connection of its own stays
    // open while the parent waits for the child.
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
    // Each row brings its own check, since the rows look at different fields; what a row does not
    // mention is not tested by it.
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
             // Only the first "=" separates the name from the value, so later ones stay in the
             // path.
             EXPECT_EQ(o.diagnosticOutput, "/tmp/a=b.json");
             EXPECT_EQ(o.screenshot, "t.png");
             EXPECT_EQ(o.screenshotState, "tray");
         }},
        {"--show-popover as the diagnostic path still counts",
         {"skerrow", "--diagnostic-output", "--show-popover"},
         [](const Options& o) {
             // The word is used twice: as the value of the option before it and as a flag in its
             // own right.
             EXPECT_TRUE(o.showPopover);
             EXPECT_EQ(o.diagnosticOutput, "--show-popover");
         }},
        {"the first diagnostic path counts; as the last argument it asks for nothing",
         {"skerrow", "--diagnostic-output", "a.json", "--diagnostic-output"},
         [](const Options& o) {
             EXPECT_EQ(o.diagnosticOutput, "a.json");
             // The arguments handed on are rebuilt with the program's name first and only the path
             // that counted.
             EXPECT_EQ(o.modelArguments("skerrow"),
                       (std::vector<std::string>{"skerrow", "--diagnostic-output", "a.json"}));
         }},
        {"a session manager's arguments are ignored with a warning",
         {"skerrow", "-session", "10d3f", "--show-popover", "--demo=1"},
         [](const Options& o) {
             EXPECT_TRUE(o.showPopover);
             // --demo takes no value, so "--demo=1" is an unknown argument and does not switch the
             // demo on.
             EXPECT_FALSE(o.demo);
             // Unknown arguments are gathered into one warning in their order on the command line,
             // and the ones that are known still take effect.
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
        // The check below dereferences the result, so a refused command line has to stop the test
        // here, with the parser's message.
        ASSERT_TRUE(options) << error;
        c.check(*options);
    }
}

TEST(Options, RefusesAMissingValueOrAnUnknownFormat) {
    // Nothing after "=" counts as a missing value, just like an option that comes last. The
    // messages are compared whole, including the list of formats.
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
