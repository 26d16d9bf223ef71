#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/popover.hpp"
#include "app/single_instance.hpp"
#include "app/tray_item.hpp"

namespace skerrow {
namespace {

struct Pixels {
    int opaque = 0;     // pixels with any coverage
    int light = 0;      // bright, well covered: the text's face
    int dark = 0;       // dark, well covered: its rim
    int maxAlpha = 0;
    bool edgesClear = true;  // nothing drawn in the outermost column on either side
};

Pixels measure(const QImage& image) {
    Pixels p;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) {
                continue;
            }
            ++p.opaque;
            p.maxAlpha = std::max(p.maxAlpha, c.alpha());
            p.light += c.alpha() > 100 && c.lightness() > 200 ? 1 : 0;
            p.dark += c.alpha() > 60 && c.lightness() < 60 ? 1 : 0;
            if (x == 0 || x == image.width() - 1) {
                p.edgesClear = false;
            }
        }
    }
    return p;
}

TEST(TrayItem, DrawsTheTitleLightWithADarkRimAndFadedWhenStale) {
    const QImage live = TrayItem::draw("22°C", false, 32, 1.0);
    const QImage stale = TrayItem::draw("22°C ·", true, 32, 1.0);
    ASSERT_EQ(live.size(), QSize(32, 32));
    const Pixels l = measure(live);
    const Pixels s = measure(stale);
    EXPECT_GT(l.light, 20);  // readable on a dark panel
    EXPECT_GT(l.dark, 20);   // and on a light one
    EXPECT_EQ(l.maxAlpha, 255);
    EXPECT_TRUE(l.edgesClear);  // sized to fit
    EXPECT_TRUE(s.edgesClear);
    EXPECT_LT(s.maxAlpha, 140);  // dimmed
    EXPECT_GT(s.opaque, 20);

    EXPECT_NE(TrayItem::draw("23°C", false, 32, 1.0), live);
    const QImage sharp = TrayItem::draw("22°C", false, 32, 2.0);
    EXPECT_EQ(sharp.size(), QSize(64, 64));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_GT(measure(TrayItem::draw("—°", false, 22, 1.0)).light, 5);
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
