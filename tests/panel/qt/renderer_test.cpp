// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "panel/panel_style.hpp"
#include "panel/qt/icon_images.hpp"
#include "panel/qt/panel_renderer.hpp"
#include "panel/qt/plain_text.hpp"
#include "panel/qt/views.hpp"

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

// The panel rendered into a real widget tree on the offscreen platform.
class RendererTest : public PanelTest {
protected:
    // The size is fixed so that nothing in the tree can stretch the window: WidgetsShowTheTree
    // compares the root with the same 390 by 650, and the scroll tests need content taller than
    // what fits.
    RendererTest() {
        host.setFixedSize(390, 650);
        host.show();
    }

    // Hands the renderer a fresh body() each time, then lets Qt deliver the events this posts, so
    // that sizes, positions and scroll ranges are settled before a test reads them. Tests call it
    // again after changing the model.
    void render() {
        renderer.render(panel.body());
        QApplication::processEvents();
    }

    // PlainText has no meta-object of its own, so findChildren<PlainText*> cannot tell it apart.
    std::vector<PlainText*> plainTexts() const {
        // Fetches all descendants as plain widgets and lets the C++ type decide. Hidden ones are
        // included; callers that care filter by visibility themselves.
        std::vector<PlainText*> out;
        for (QWidget* widget : host.findChildren<QWidget*>()) {
            if (auto* text = dynamic_cast<PlainText*>(widget)) {
                out.push_back(text);
            }
        }
        return out;
    }

    // The first PlainText whose whole text equals `text`, hidden or not, or null. `selectable`
    // narrows the search where the same text may stand in more than one place. The widget stays
    // owned by the tree.
    PlainText* label(const QString& text, bool selectable = false) const {
        for (PlainText* candidate : plainTexts()) {
            if (candidate->text() == text && (!selectable || candidate->selectable())) {
                return candidate;
            }
        }
        return nullptr;
    }

    // Gathers from both kinds of text widget. isVisibleTo(&host) leaves out what is hidden or sits
    // in a hidden parent, but keeps text that is merely scrolled out of sight.
    QStringList labelTexts() const {
        QStringList texts;
        for (PlainText* candidate : plainTexts()) {
            if (candidate->isVisibleTo(&host) && !candidate->text().isEmpty()) {
                texts << candidate->text();
            }
        }
        for (QLabel* candidate : host.findChildren<QLabel*>()) {
            if (candidate->isVisibleTo(&host) && !candidate->text().isEmpty()) {
                texts << candidate->text();
            }
        }
        return texts;
    }

    // Finds by object name and type together, so a widget with the right name but another type
    // gives null too. The type needs a meta-object of its own, which rules out PlainText here.
    template <typename T>
    T* named(const char* id) const {
        return host.findChild<T*>(QString::fromLatin1(id));
    }

    // Declared before the renderer, which takes its address: members are built in this order and
    // destroyed in reverse, so the host exists for as long as the renderer does.
    QWidget host;
    PanelRenderer renderer{&host};
};

TEST_F(RendererTest, WidgetsShowTheTree) {
    render();
    EXPECT_NE(label(QStringLiteral("Listening for your station")), nullptr);
    EXPECT_NE(label(QStringLiteral("Discovering stations")), nullptr);
    EXPECT_EQ(renderer.root()->size(), QSize(390, 650));

    observe("ST-00000001");
    observe("ST-00000002");
    render();
    // label() finds hidden widgets as well, so null means that no widget holds this text any more,
    // not just that it is out of view.
    EXPECT_EQ(label(QStringLiteral("Listening for your station")), nullptr);
    const QStringList texts = labelTexts();
    for (const char* expected : {"ST-00000001", "LIVE", "68.0°F", "AIR", "Dew point (calculated)",
                                 "48.7°F", "Local connection", "Station"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    }
    auto* picker = named<QWidget>("station")->findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    // Two stations give three entries, with the first station at index 1 and not 0.
    EXPECT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->itemText(1), QStringLiteral("ST-00000001"));
}

TEST_F(RendererTest, RebuildKeepsWidgetsScrollAndExpansion) {
    observe("ST-00000001");
    render();
    PlainText* temperature = label(QStringLiteral("68.0°F"), true);  // the AIR row's value
    ASSERT_NE(temperature, nullptr);
    auto* scroll = named<QScrollArea>("content");
    ASSERT_NE(scroll, nullptr);
    // A scroll bar clamps to its range, so the checks for 120 below also need the content to be at
    // least that much taller than the view.
    scroll->verticalScrollBar()->setValue(120);
    auto* diagnostics = named<QWidget>("device-diagnostics");
    ASSERT_NE(diagnostics, nullptr);
    diagnostics->findChild<QToolButton*>()->click();  // held by the widget, not the model
    QApplication::processEvents();
    EXPECT_TRUE(label(QStringLiteral("Last packet"))->isVisibleTo(&host));
    temperature->setSelection(0, 2);

    queue->advance(5);  // a tick: same data
    render();
    // The same pointer shows that the widget was updated in place. The selection lives in the
    // widget, so a newly made one would have lost it.
    EXPECT_EQ(label(QStringLiteral("68.0°F"), true), temperature);
    EXPECT_EQ(temperature->selectedText(), QStringLiteral("68"));
    EXPECT_EQ(named<QScrollArea>("content"), scroll);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 120);

    // The replaced value 25.0 is in Celsius and shows in Fahrenheit: 25 × 9 / 5 + 32 = 77.0.
    observe("ST-00000001", 0, {{7, "25.0"}});  // a new observation
    render();
    EXPECT_NE(label(QStringLiteral("77.0°F")), nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 120);
    EXPECT_EQ(named<QWidget>("device-diagnostics"), diagnostics);
    EXPECT_TRUE(label(QStringLiteral("Last packet"))->isVisibleTo(&host));
}

// A device status of thousands of numbers, new numbers each time: its text fills thousands
// of lines of "All received data".
std::string widePacket(int serial) {
    // Serial 1 gives 7919 to 10918 and serial 2 gives 15838 to 18837. The runs do not overlap, so
    // a number found in the text tells which packet it came from.
    std::string numbers;
    for (int i = 0; i < 3000; ++i) {
        numbers += (i == 0 ? "" : ",") + std::to_string(serial * 7919 + i);
    }
    return R"({"type":"device_status","serial_number":"ST-00000001","uptime":)" + std::to_string(serial) +
           R"(,"samples":[)" + numbers + "]}";
}

TEST_F(RendererTest, RawPacketTextKeepsItsPlaceAcrossNewPackets) {
    observe("ST-00000001");
    ingest(widePacket(1));
    panel.setRaw(true);
    render();
    PlainText* raw = nullptr;
    // The packet is sent without a blank after the colon, so matching one with a blank finds the
    // indented text and not the raw bytes. The visibility test skips a copy that is not on show.
    for (PlainText* candidate : plainTexts()) {
        if (candidate->text().contains(QStringLiteral("\"samples\": [")) && candidate->isVisibleTo(&host)) {
            raw = candidate;
        }
    }
    ASSERT_NE(raw, nullptr);
    // The line breaks on both sides make this match a whole line: the first number, 1 × 7919 + 0,
    // alone and indented by four blanks.
    EXPECT_TRUE(raw->text().contains(QStringLiteral("\n    7919,\n")));
    EXPECT_EQ(raw->height(), raw->heightForWidth(raw->width()));  // every line shows
    auto* scroll = named<QScrollArea>("content");
    const int middle = scroll->widget()->height() / 2;
    scroll->verticalScrollBar()->setValue(middle);
    raw->setSelection(100, 50);

    ingest(widePacket(2));
    render();
    // Both packets hold 3000 numbers, one to a line, so the text keeps its number of lines and the
    // old scroll value still points to the same place.
    EXPECT_EQ(scroll->verticalScrollBar()->value(), middle);
    EXPECT_TRUE(raw->isVisibleTo(&host));
    EXPECT_TRUE(raw->text().contains(QStringLiteral("\n    15838,\n")));
    EXPECT_EQ(raw->height(), raw->heightForWidth(raw->width()));
    // Unlike the tick in the test above, where the text stayed the same and the selection
    // survived, new text drops it.
    EXPECT_EQ(raw->selectedText(), QString());  // the selected text is gone
}

TEST_F(RendererTest, ControlsCallIntoTheModel) {
    observe("ST-00000001");
    model->setShowSettings(true);
    render();
    auto* units = named<QWidget>("other-units")->findChild<QComboBox*>();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->currentText(), QStringLiteral("Imperial (mph, in)"));
    units->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to stand for that choice.
    Q_EMIT units->activated(1);
    EXPECT_FALSE(model->imperial());

    const auto segments = named<QWidget>("temperature-unit")->findChildren<QToolButton*>();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_TRUE(segments[0]->isChecked());
    // The click reaches the model at once; the checked segment and the converted temperature are
    // read only after the next render. 68.0°F becomes (68 − 32) × 5 / 9 = 20.0°C.
    segments[1]->click();
    EXPECT_FALSE(model->fahrenheit());
    render();
    EXPECT_TRUE(segments[1]->isChecked());
    EXPECT_NE(label(QStringLiteral("20.0°C")), nullptr);

    // A refused login change snaps the box back.
    loginItem->failure = std::make_error_code(std::errc::permission_denied);
    auto* login = named<QCheckBox>("launch-at-login");
    ASSERT_NE(login, nullptr);
    // click() toggles the box by itself before the outcome is known, so the render that follows
    // has to set it back to unchecked.
    login->click();
    render();
    EXPECT_FALSE(login->isChecked());
    EXPECT_NE(label(QStringLiteral("Login setting: Permission denied")), nullptr);

    QPushButton* quit = nullptr;
    for (QAbstractButton* button : host.findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("Quit")) {
            button->click();
            quit = reinterpret_cast<QPushButton*>(button);
        }
    }
    EXPECT_NE(quit, nullptr);
    EXPECT_EQ(terminated, 1);
}

TEST_F(RendererTest, NetworkTextWithMarkupShowsLiterally) {
    // Holds tags and an entity, which must all show as typed. It has no double quote, so it can be
    // put into the JSON string below without escaping.
    const std::string hostile = "ST-<b>bold</b>&amp;<img src=x>";
    ingest(R"({"type":"device_status","serial_number":")" + hostile +
           R"(","hub_sn":"<i>hub</i>","note":"<a href='x'>link</a> & more"})");
    render();
    ASSERT_NE(label(QString::fromStdString(hostile)), nullptr);
    // A QLabel left at its default format guesses from the text whether it is rich text, so each
    // one must be set to plain text explicitly.
    for (QLabel* candidate : host.findChildren<QLabel*>()) {
        EXPECT_EQ(candidate->textFormat(), Qt::PlainText) << candidate->text().toStdString();
    }
    EXPECT_NE(label(QStringLiteral("<a href='x'>link</a> & more")), nullptr);
    // Tooltips guess in the same way and have no format to set, so the text is escaped inside a
    // rich-text wrapper and still reads literally.
    EXPECT_EQ(plainToolTip("<b>x</b>"), QStringLiteral("<qt>&lt;b&gt;x&lt;/b&gt;</qt>"));
}

TEST_F(RendererTest, AmpersandsInControlTitlesAreNotShortcuts) {
    observe("ST-00000001");
    render();
    auto* group = named<QWidget>("device-diagnostics")->findChild<QToolButton*>();
    // A single ampersand in a button's text is not drawn but marks the next character as a
    // shortcut; doubling it gives a literal one.
    EXPECT_EQ(group->text(), QStringLiteral("Device && hub diagnostics"));  // shows one "&"
}

TEST_F(RendererTest, ValuesAreSelectedWithTheMouseAndCopied) {
    // The long run of x has no blank and is wider than the panel, so the text has to break inside
    // a word as well as at blanks.
    const std::string note = "first-line-" + std::string(120, 'x') + " last";
    ingest(R"({"type":"device_status","serial_number":"ST-00000001","note":")" + note + R"("})");
    observe("ST-00000001");
    render();
    // label() would find texts in a closed group too; opening it first gives them the laid-out
    // sizes that the height check and the mouse positions rely on.
    named<QWidget>("device-diagnostics")->findChild<QToolButton*>()->click();
    QApplication::processEvents();
    PlainText* address = label(QStringLiteral("192.168.1.20"), true);
    PlainText* wrapped = label(QString::fromStdString(note), true);
    ASSERT_NE(address, nullptr);
    ASSERT_NE(wrapped, nullptr);
    ASSERT_GT(wrapped->height(), wrapped->fontMetrics().height() * 2);  // wraps onto three lines

    // A double click takes the word, dots included; the copy keys copy it.
    QTest::mouseDClick(address, Qt::LeftButton, {},
                       QPoint(address->width() / 2, address->height() / 2));
    EXPECT_EQ(address->selectedText(), QStringLiteral("192.168.1.20"));
    QTest::keyClick(address, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("192.168.1.20"));

    // A drag from the first line to the last selects across the wrapped lines.
    QTest::mousePress(wrapped, Qt::LeftButton, {}, QPoint(1, 2));
    // A move has no button of its own but lists the left one as held, which makes it a drag. The
    // end point lies just inside the right and bottom edges, on the last line.
    QMouseEvent move(QEvent::MouseMove, QPointF(wrapped->width() - 1, wrapped->height() - 2),
                     wrapped->mapToGlobal(QPointF(wrapped->width() - 1, wrapped->height() - 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wrapped, &move);
    QTest::mouseRelease(wrapped, Qt::LeftButton, {},
                        QPoint(wrapped->width() - 1, wrapped->height() - 2));
    // Wrapping is only visual, so the selection equals the note with no line breaks added where it
    // wrapped.
    EXPECT_EQ(wrapped->selectedText(), QString::fromStdString(note));
}

}  // namespace
}  // namespace skerrow::panel::test

namespace skerrow::panel::test {
namespace {

// The header's mark: the application's icon, from the icon theme where the theme has it and
// from the program's own copy where it has not, drawn for the screen's scale.
TEST_F(RendererTest, HeaderShowsTheApplicationIcon) {
    // Theme settings belong to the whole application, so they are saved here and put back at the
    // end for the tests that follow.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    const QString fallbackTheme = QIcon::fallbackThemeName();
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());

    // A panel rendered anew, as the icon is looked up when the view is made.
    const auto headerIcon = [&]() -> QImage {
        // Window and renderer last for one call only; the returned image holds its own pixels and
        // outlives them. If no label fits, the result is a null image, which the callers assert
        // against.
        QWidget window;
        window.setFixedSize(390, 650);
        PanelRenderer fresh(&window);
        fresh.render(panel.body());
        window.show();
        QApplication::processEvents();
        for (QLabel* candidate : window.findChildren<QLabel*>()) {
            // The mark is recognised by its shape and place: a label with a pixmap, 32 by 32,
            // starting within the top 60 pixels of the window.
            if (!candidate->pixmap().isNull() && candidate->size() == QSize(32, 32) &&
                candidate->mapTo(&window, QPoint(0, 0)).y() < 60) {
                return candidate->pixmap().toImage();
            }
        }
        return {};
    };
    const qreal ratio = host.devicePixelRatioF();  // the screen's scale
    // Device pixels: 32 by 32 at a scale of 1, 64 by 64 at a scale of 2.
    const QSize pixels = (QSizeF(32, 32) * ratio).toSize();

    // No theme knows it: the built-in copy, at the screen's own pixel size.
    QIcon::setThemeSearchPaths({themes.path()});
    // No folder of this name exists in the only search path. The fallback theme is set to it as
    // well, or that theme could still supply the icon.
    QIcon::setThemeName(QStringLiteral("empty"));
    QIcon::setFallbackThemeName(QStringLiteral("empty"));
    const QImage bundled = headerIcon();
    ASSERT_FALSE(bundled.isNull());
    EXPECT_EQ(bundled.size(), pixels);
    EXPECT_EQ(bundled.devicePixelRatio(), ratio);
    // Both sides are converted to one format so that the comparison is about pixels and not about
    // how each image is stored.
    EXPECT_EQ(bundled.convertToFormat(QImage::Format_ARGB32),
              IconImages::bundled(style::kAppIcon).pixmap(QSize(32, 32), ratio).toImage().convertToFormat(QImage::Format_ARGB32));
    // Not blank: its colours cover most of the square.
    int inked = 0;
    // Counts pixels that are more than about half opaque. At a scale of 1 that must be over 512 of
    // the 1024.
    for (int y = 0; y < bundled.height(); ++y) {
        for (int x = 0; x < bundled.width(); ++x) {
            inked += qAlpha(bundled.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, bundled.width() * bundled.height() / 2);

    // A theme that has it: the theme's.
    const QString folder = themes.path() + QStringLiteral("/marked/32x32/apps");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/marked/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The directory entry must match the folder made above, relative to the theme's root; an icon
    // in an unlisted folder is not found.
    index.write("[Icon Theme]\nName=marked\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    // Closing writes out what is still buffered, so the index is complete before the theme is
    // looked up.
    index.close();
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/") + QString::fromLatin1(style::kAppIcon) + QStringLiteral(".png")));
    QIcon::setThemeName(QStringLiteral("marked"));
    const QImage themed = headerIcon();
    ASSERT_FALSE(themed.isNull());
    // A solid colour makes the centre pixel enough to tell the theme's icon from the built-in one,
    // whatever the screen's scale.
    EXPECT_EQ(themed.pixelColor(themed.width() / 2, themed.height() / 2), QColor(Qt::red));

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
    QIcon::setFallbackThemeName(fallbackTheme);
}

}  // namespace
}  // namespace skerrow::panel::test
