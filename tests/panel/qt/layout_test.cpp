// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's geometry with text from the network and the desktop's own fonts: nothing may
// stick out of the panel or be given less room than it needs. The suite also runs under
// QT_SCALE_FACTOR 1.25, 1.5 and 2 (see CMakeLists.txt).
#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "panel/qt/choices.hpp"
#include "panel/qt/panel_renderer.hpp"
#include "panel/qt/plain_text.hpp"

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Serials of 99 characters, the longest that decoding lets through.
const std::vector<std::pair<std::string, std::string>> kLongSerials = {
    {"ascii", "ST-" + repeat("W", 96)},
    {"emoji", "ST-" + repeat("🌧", 96)},
    {"cjk", "ST-" + repeat("気", 96)},
    {"rtl", "ST-" + repeat("שלום", 24)},
};

std::string describe(const QWidget* widget) {
    std::string out = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) {
        out += "#" + widget->objectName().toStdString();
    }
    if (const auto* text = dynamic_cast<const PlainText*>(widget)) {
        out += " \"" + text->text().left(24).toStdString() + "\"";
    }
    return out;
}

// What is wrong with the layout in `host`: widgets that reach beyond the panel or, in the
// scrolling column, beyond its visible width; widgets given less than their minimum size or,
// for wrapped text, less height than their width needs; texts cut short, other than those
// in `mayElide`.
std::vector<std::string> layoutFaults(const QWidget& host, const QStringList& mayElide = {}) {
    std::vector<std::string> faults;
    const auto* scroll = host.findChild<QScrollArea*>(QStringLiteral("content"));
    const QRect panel = host.rect();
    const QRect viewport = scroll != nullptr ? QRect(scroll->viewport()->mapTo(&host, QPoint(0, 0)),
                                                     scroll->viewport()->size())
                                             : panel;
    for (const QWidget* widget : host.findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&host)) {
            continue;
        }
        const QRect area(widget->mapTo(&host, QPoint(0, 0)), widget->size());
        const bool scrolled = scroll != nullptr && scroll->widget() != nullptr &&
                              scroll->widget()->isAncestorOf(widget);
        const QRect bounds = scrolled ? viewport : panel;
        if (area.left() < bounds.left() || area.right() > bounds.right()) {
            faults.push_back(describe(widget) + " spans x " + std::to_string(area.left()) + ".." +
                             std::to_string(area.right()) + " outside " +
                             std::to_string(bounds.left()) + ".." + std::to_string(bounds.right()));
        }
        const QSize minimum = widget->minimumSizeHint();
        if (widget->width() < minimum.width()) {
            faults.push_back(describe(widget) + " is " + std::to_string(widget->width()) +
                             " wide, needs " + std::to_string(minimum.width()));
        }
        const int height = widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                       : minimum.height();
        if (widget->height() < height) {
            faults.push_back(describe(widget) + " is " + std::to_string(widget->height()) +
                             " high, needs " + std::to_string(height));
        }
        if (const auto* text = dynamic_cast<const PlainText*>(widget);
            text != nullptr && text->elided() && !mayElide.contains(text->text())) {
            faults.push_back(describe(widget) + " is elided");
        }
        if (const auto* segment = dynamic_cast<const Segment*>(widget);
            segment != nullptr && segment->elided()) {
            faults.push_back(describe(widget) + " \"" + segment->title().toStdString() +
                             "\" is elided");
        }
    }
    return faults;
}

// Where every visible widget is, one line each.
std::vector<std::string> geometry(const QWidget& host) {
    std::vector<std::string> out;
    for (const QWidget* widget : host.findChildren<QWidget*>()) {
        if (!widget->isWindow() && widget->isVisibleTo(&host)) {
            const QRect area(widget->mapTo(&host, QPoint(0, 0)), widget->size());
            out.push_back(describe(widget) + " " + std::to_string(area.x()) + "," +
                          std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" +
                          std::to_string(area.height()));
        }
    }
    return out;
}

// The right edge of the ink of a text, in logical pixels from the left of `reference`:
// the text alone drawn on a clear image, its rightmost column with any ink.
double inkRight(QWidget& text, const QWidget& reference) {
    const qreal ratio = text.devicePixelRatioF();
    QImage image((QSizeF(text.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    text.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 96) {
                return text.mapTo(&reference, QPoint(0, 0)).x() + (x + 1) / ratio;
            }
        }
    }
    return -1;
}

// The value texts of the label–value rows, by the card (the stack) that holds their rows.
std::map<const QWidget*, std::vector<PlainText*>> valuesByCard(const QWidget& host) {
    std::map<const QWidget*, std::vector<PlainText*>> cards;
    for (QWidget* widget : host.findChildren<QWidget*>()) {
        auto* value = dynamic_cast<PlainText*>(widget);
        if (value == nullptr || !value->selectable() || !value->isVisibleTo(&host)) {
            continue;
        }
        const QWidget* row = value->parentWidget();
        const auto siblings = row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const bool labelled = std::any_of(siblings.begin(), siblings.end(), [&](QWidget* sibling) {
            const auto* label = dynamic_cast<PlainText*>(sibling);
            return label != nullptr && !label->selectable() && label->x() < value->x();
        });
        if (labelled && row->parentWidget() != nullptr) {
            cards[row->parentWidget()].push_back(value);
        }
    }
    return cards;
}

class PanelLayout : public PanelTest {
protected:
    PanelLayout() { preferences->values["fahrenheit"] = false; }
    ~PanelLayout() override { QApplication::setFont(desktopFont_); }

    struct Rendered {
        QWidget host;
        PanelRenderer renderer{&host};
    };

    // Renders the panel as a desktop with a font of `points` would, everything expanded.
    std::unique_ptr<Rendered> render(int points) {
        QFont font = desktopFont_;
        font.setPointSize(points);
        QApplication::setFont(font);
        auto rendered = std::make_unique<Rendered>();
        rendered->host.setFixedSize(390, 650);
        rendered->renderer.render(panel.body());
        rendered->host.show();
        QApplication::processEvents();
        if (auto* group =
                rendered->host.findChild<QWidget*>(QStringLiteral("device-diagnostics"))) {
            group->findChild<QToolButton*>()->click();
        }
        QApplication::processEvents();
        return rendered;
    }

    // A station that sends every kind of packet, with long texts where the hub puts texts;
    // its observation row holds nothing but the time when `empty`.
    void fullStation(const std::string& serial, const std::string& hub, bool empty) {
        const std::string value200 = repeat("0123456789", 20);
        ingest(R"({"type":"hub_status","serial_number":")" + hub + R"(","firmware_revision":")" +
               value200 + R"(","reset_flags":")" + repeat("BOR,PIN,", 25) + R"("})");
        ingest(R"({"type":"device_status","serial_number":")" + serial + R"(","hub_sn":")" + hub +
               R"(","note":")" + value200 + R"(",")" + repeat("long_key_", 12) + R"(":1})");
        ingest(R"({"type":"rapid_wind","serial_number":")" + serial + R"(","hub_sn":")" + hub +
               R"(","ob":[)" + std::to_string(static_cast<long long>(kNow - 2)) + ",3.0,225]}");
        const std::string row =
            empty ? repeat(",null", 17)
                  : ",0.5,2.1,4.3,200,3,1013.25,20.0,50,25401,3,212,0,0,0,0,2.6,1";
        ingest(R"({"type":"obs_st","serial_number":")" + serial + R"(","hub_sn":")" + hub +
                   R"(","obs":[[)" + std::to_string(static_cast<long long>(kNow - 5)) + row + "]]}",
               repeat("fe80:0000:0000:0000:", 6));
        ingest(R"({"type":"evt_strike","serial_number":")" + serial +
               R"(","evt":[1699999500,12,3000]})");
    }

private:
    QFont desktopFont_ = QApplication::font();
};

TEST_F(PanelLayout, LongNetworkTextsStayInsideThePanel) {
    for (const auto& [name, serial] : kLongSerials) {
        SCOPED_TRACE(name);
        model->setShowSettings(true);
        model->setSelectedID(serial);
        fullStation(serial, "HB-" + serial.substr(3), true);
        observe("ST-00000001");
        panel.setRaw(true);
        for (const int points : {9, 10, 11, 12}) {
            SCOPED_TRACE(std::to_string(points) + " pt");
            const auto rendered = render(points);
            const QWidget* host = &rendered->host;
            EXPECT_THAT(layoutFaults(*host, {QString::fromStdString(serial)}), IsEmpty());

            // The hero's serial is elided in the middle, whole in its tooltip.
            PlainText* hero = nullptr;
            for (QWidget* widget : host->findChildren<QWidget*>()) {
                auto* text = dynamic_cast<PlainText*>(widget);
                if (text != nullptr && text->text() == QString::fromStdString(serial)) {
                    hero = text;
                }
            }
            ASSERT_NE(hero, nullptr);
            EXPECT_TRUE(hero->elided());
            EXPECT_TRUE(hero->toolTip().contains(QString::fromStdString(serial).toHtmlEscaped()));

            // The picker's drop-down lies over the panel, no wider than it.
            auto* picker =
                host->findChild<QWidget*>(QStringLiteral("station"))->findChild<QComboBox*>();
            ASSERT_NE(picker, nullptr);
            picker->showPopup();
            QApplication::processEvents();
            const QRect menu = picker->view()->window()->geometry();
            const QRect window(host->mapToGlobal(QPoint(0, 0)), host->size());
            EXPECT_GE(menu.left(), window.left());
            EXPECT_LE(menu.right(), window.right());
            // Its long entry elided there shows whole in its tooltip; the short one has none.
            EXPECT_TRUE(
                picker->itemData(picker->findText(QString::fromStdString(serial)), Qt::ToolTipRole)
                    .toString()
                    .contains(QString::fromStdString(serial).toHtmlEscaped()));
            EXPECT_FALSE(picker->itemData(0, Qt::ToolTipRole).isValid());
            picker->hidePopup();
        }
    }
}

// One scale for the whole panel: the desktop's font size changes nothing in it.
TEST_F(PanelLayout, EveryStateFitsAndKeepsItsShapeAtDesktopFontsFrom9To12Points) {
    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"listening, settings open, error",
         [&] {
             model->setShowSettings(true);
             loginItem->failure = std::make_error_code(std::errc::permission_denied);
             model->setLogin(true);
         }},
        {"two stations, all readings",
         [&] {
             model->setShowSettings(false);
             fullStation("ST-00000002", "HB-00000001", false);
             observe("ST-00000001");
             model->setSelectedID("ST-00000002");
         }},
        {"imperial units", [&] { model->setImperial(true); }},
    };
    for (const auto& [name, setUp] : states) {
        SCOPED_TRACE(name);
        setUp();
        std::vector<std::string> shape;
        for (const int points : {9, 10, 11, 12}) {
            SCOPED_TRACE(std::to_string(points) + " pt");
            const auto rendered = render(points);
            EXPECT_THAT(layoutFaults(rendered->host), IsEmpty());
            const std::vector<std::string> now = geometry(rendered->host);
            if (shape.empty()) {
                shape = now;
            }
            ASSERT_EQ(now.size(), shape.size());
            for (std::size_t i = 0; i < now.size(); ++i) {
                EXPECT_EQ(now[i], shape[i]);
            }
        }
    }
}

// A value of many thousand characters without a blank (a packet's long array) fills each
// line to the width, so it takes as many lines as its width needs; a text of short words
// still breaks at blanks.
TEST(PlainTextWrap, AWordOfThousandsOfCharactersFillsEachLine) {
    PlainText word;
    word.setText(QString(20000, QLatin1Char('7')));
    const QFontMetricsF metrics(word.font());
    const int width = 200;
    const double lines = metrics.horizontalAdvance(word.text()) / width;
    const int height = word.heightForWidth(width);
    EXPECT_NEAR(height, lines * metrics.lineSpacing(), 0.03 * height);

    PlainText words;
    const int oneWord = static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("aaaa b"))));
    words.setText(QString(QStringLiteral("aaaa bbbb ")).repeated(20));
    EXPECT_GT(words.heightForWidth(oneWord), words.heightForWidth(oneWord * 10));
}

TEST(Segment, GivesUpItsPaddingBeforeItsTitleIsElided) {
    Segment segment(Segment::Place::First, nullptr);
    segment.setTitle(QStringLiteral("Fahrenheit · °F"));
    segment.show();
    segment.resize(segment.sizeHint());
    EXPECT_FALSE(segment.elided());
    segment.resize(segment.sizeHint().width() - 10, segment.height());
    EXPECT_FALSE(segment.elided());
    EXPECT_TRUE(segment.toolTip().isEmpty());
    segment.resize(segment.minimumSizeHint().width(), segment.height());
    EXPECT_TRUE(segment.elided());
    EXPECT_TRUE(segment.toolTip().contains(QStringLiteral("Fahrenheit · °F")));
}

}  // namespace
}  // namespace skerrow::panel::test

namespace skerrow::panel::test {
namespace {

// Values end on the value column whatever their text ends in: a unit, a digit, a mark, or
// nothing after a number (a count, an index).
TEST_F(PanelLayout, ValuesOfACardEndOnOneColumn) {
    model->setShowSettings(false);
    fullStation("ST-00000002", "HB-00000001", false);
    observe("ST-00000002", 5, {{1, "null"}});  // no lull: "—"
    model->setSelectedID("ST-00000002");
    panel.setRaw(true);
    const auto rendered = render(10);
    const auto cards = valuesByCard(rendered->host);
    std::size_t rows = 0;
    std::set<QString> endings;
    for (const auto& [card, values] : cards) {
        if (values.size() < 2) {
            continue;
        }
        std::vector<std::pair<double, QString>> edges;
        for (PlainText* value : values) {
            edges.emplace_back(inkRight(*value, *card), value->text());
            endings.insert(value->text().right(1));
        }
        rows += values.size();
        const double column = std::max_element(edges.begin(), edges.end())->first;
        for (const auto& [edge, text] : edges) {
            EXPECT_NEAR(edge, column, 1.5) << '"' << text.toStdString() << '"';
        }
    }
    // The check saw the cases that matter: a row of each ending.
    EXPECT_GE(rows, 20U);
    for (const char* ending : {"%", "0", " ", "—"}) {
        EXPECT_TRUE(endings.contains(QString::fromUtf8(ending))) << '"' << ending << '"';
    }
}

}  // namespace
}  // namespace skerrow::panel::test

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "model/translate.hpp"
#include "pseudo_translation.hpp"

namespace skerrow::panel::test {
namespace {

// A .qm file installed for the life of the object, the panel's texts looked up through it.
class Translated {
public:
    explicit Translated(const QString& qm) {
        loaded_ = translator_.load(qm);
        if (loaded_) {
            QCoreApplication::installTranslator(&translator_);
            setTextLookup([](const char* context, const char* text, const char* disambiguation, int n) {
                return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
            });
        }
    }
    ~Translated() {
        setTextLookup({});
        QCoreApplication::removeTranslator(&translator_);
    }
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;
    [[nodiscard]] bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// How wide the language's texts are in the desktop font, the untranslated ones in English,
// and how many it translates.
std::pair<double, int> measure(const QString& ts) {
    QFile file(ts);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        return {0, 0};
    }
    const QFontMetricsF metrics(QApplication::font());
    double width = 0;
    int translated = 0;
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        QString shown = translation.text();
        const bool done = translation.attribute(QStringLiteral("type")).isEmpty() && !shown.trimmed().isEmpty();
        if (!done) {
            shown = message.firstChildElement(QStringLiteral("source")).text();
        }
        translated += done ? 1 : 0;
        width += metrics.horizontalAdvance(shown);
    }
    return {width, translated};
}

// The shipped languages the layout is checked in: the one whose texts are widest, or all of
// them with SKERROW_LAYOUT_LANGUAGES=all. Languages with nothing translated yet look like
// English and are left out.
QStringList languagesToCheck() {
    const QDir sources(QStringLiteral(SKERROW_TRANSLATIONS_SOURCE));
    QString widest;
    double widestWidth = 0;
    QStringList all;
    for (const QFileInfo& ts : sources.entryInfoList({QStringLiteral("skerrow_*.ts")})) {
        const auto [width, translated] = measure(ts.filePath());
        if (translated == 0) {
            continue;
        }
        all << ts.completeBaseName();
        if (width > widestWidth) {
            widestWidth = width;
            widest = ts.completeBaseName();
        }
    }
    if (qgetenv("SKERROW_LAYOUT_LANGUAGES") == "all") {
        return all;
    }
    return widest.isEmpty() ? QStringList() : QStringList{widest};
}

class TranslatedPanelLayout : public PanelLayout {
protected:
    // The faults of every state at every desktop font size, with texts from `qm`.
    std::vector<std::string> faultsIn(const QString& qm) {
        const Translated translated(qm);
        EXPECT_TRUE(translated.loaded()) << qm.toStdString();
        std::vector<std::string> all;
        const std::vector<std::pair<const char*, std::function<void()>>> states = {
            {"listening", [&] { model->setShowSettings(false); }},
            {"settings open, error",
             [&] {
                 model->setShowSettings(true);
                 loginItem->failure = std::make_error_code(std::errc::permission_denied);
                 model->setLogin(true);
             }},
            {"two stations, all readings, diagnostics",
             [&] {
                 model->setShowSettings(false);
                 fullStation("ST-00000002", "HB-00000001", false);
                 observe("ST-00000001");
                 model->setSelectedID("ST-00000002");
                 panel.setRaw(true);
             }},
            {"imperial units, settings open",
             [&] {
                 model->setImperial(true);
                 model->setShowSettings(true);
             }},
        };
        for (const auto& [name, setUp] : states) {
            setUp();
            for (const int points : {9, 12}) {
                const auto rendered = render(points);
                for (const std::string& fault : layoutFaults(rendered->host)) {
                    all.push_back(std::string(name) + ", " + std::to_string(points) + " pt: " + fault);
                }
            }
        }
        return all;
    }
};

TEST_F(TranslatedPanelLayout, TheWidestShippedLanguageFits) {
    const QStringList languages = languagesToCheck();
    if (languages.isEmpty()) {
        GTEST_SKIP() << "no language translated yet";
    }
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_THAT(faultsIn(QStringLiteral(SKERROW_TRANSLATIONS_BUILT "/") + language + QStringLiteral(".qm")),
                    IsEmpty());
    }
}

// The check above finds cut text in a translated panel: the panel in a made-up language whose
// every word is twice as long as its English does not fit. (Already 20 % longer cuts the
// temperature row of the settings, the widest row of segments, at 9 pt.)
TEST_F(TranslatedPanelLayout, TheCheckCatchesTextsTooLongForTheirPlace) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ASSERT_EQ(skerrow::test::writePseudoTranslation(QStringLiteral(SKERROW_SOURCE_TS), directory.path(), QStringLiteral("xx"),
                                     1.0, QStringLiteral(SKERROW_LRELEASE)),
              QString());
    EXPECT_THAT(faultsIn(directory.path() + QStringLiteral("/skerrow_xx.qm")), Not(IsEmpty()));
}

}  // namespace
}  // namespace skerrow::panel::test
