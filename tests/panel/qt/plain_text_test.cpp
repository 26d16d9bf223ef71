// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

#include "panel/qt/plain_text.hpp"

namespace skerrow::panel::test {
namespace {

// A packet's text as the raw view shows it: thousands of short lines, a few long ones.
QString packetText(int lines, int seed) {
    QString text = QStringLiteral("{\n  \"note\": \"") +
                   QStringLiteral("a value of many words that wraps at blanks ").repeated(6) +
                   QStringLiteral("\",\n  \"samples\": [\n");
    for (int i = 0; i < lines; ++i) {
        text += QStringLiteral("    %1,\n").arg(seed * 7919 + i);
    }
    return text + QStringLiteral("  ]\n}");
}

QFont monospaced() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

// The whole text as one layout in `width`, each line break a forced one: how it must wrap.
std::unique_ptr<QTextLayout> wholeText(const QString& text, const QFont& font, int width,
                                       QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere) {
    auto layout = std::make_unique<QTextLayout>(
        QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QLatin1Char(' ')),
        font);
    QTextOption option;
    option.setWrapMode(mode);
    layout->setTextOption(option);
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

qreal height(const QString& text, const QFont& font, int width,
             QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere) {
    return wholeText(text, font, width, mode)->boundingRect().height();
}

// Every line of a text, short or long, ASCII or not, in a font of fixed pitch or not, wraps
// where a layout of the whole text wraps it: nothing is cut, nothing left blank.
TEST(PlainTextParagraphs, WrapEveryLineAsTheWholeTextDoes) {
    const QFont proportional = QApplication::font();
    QString atTheWidth;  // lines about as wide as the widths below, a character either way
    for (int length = 1; length < 60; ++length) {
        atTheWidth += QString(length, QLatin1Char('x')) + QLatin1Char('\n');
    }
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"packet", packetText(400, 1)},
        {"lines at the width", atTheWidth},
        {"not ASCII", QStringLiteral("température 21,5 °C\n… 1 234 more bytes\n気温 🌧 שלום\nrésumé ")
                          .repeated(20)},
        {"blank lines, carriage returns, tabs", QStringLiteral("a\r\n\r\n\tb\n\n\n c \n")},
        {"empty", QString()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (const QFont& font : {monospaced(), proportional}) {
            PlainText text;
            text.setFont(font);
            text.setText(row.text);
            for (const int width : {37, 96, 200, 333, text.sizeHint().width()}) {
                SCOPED_TRACE(width);
                EXPECT_EQ(text.heightForWidth(width), static_cast<int>(std::ceil(height(row.text, font, width))));
            }
        }
    }
}

// A line with a word of thousands of characters (a packet's long array) fills each line to
// the width; the lines around it still break at blanks.
TEST(PlainTextParagraphs, OnlyTheLineWithAVeryLongWordBreaksAnywhere) {
    const QString word(20000, QLatin1Char('7'));
    const QString words = QStringLiteral("words that wrap at blanks ").repeated(9);
    PlainText text;
    text.setFont(monospaced());
    text.setText(words + QLatin1Char('\n') + word + QLatin1Char('\n') + words);
    for (const int width : {37, 200, 333}) {
        SCOPED_TRACE(width);
        const qreal expected = 2 * height(words, text.font(), width) +
                               height(word, text.font(), width, QTextOption::WrapAnywhere);
        EXPECT_EQ(text.heightForWidth(width), static_cast<int>(std::ceil(expected)));
    }
}

// A long text in a scrolling area, as the raw view shows it.
struct Scrolled {
    QScrollArea area;
    PlainText* text = new PlainText;

    explicit Scrolled(const QString& content) {
        text->setFont(monospaced());
        text->setSelectable(true);
        text->setText(content);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        area.setWidgetResizable(true);
        area.setWidget(column);
        area.resize(300, 400);
        area.show();
        QApplication::processEvents();
    }

    // The middle of line `index` (all lines one high), in the text's coordinates.
    [[nodiscard]] int lineY(int index, int lines) const {
        const double height = static_cast<double>(text->height()) / lines;
        return static_cast<int>((index + 0.5) * height);
    }
};

// What shows far down a long text is what the whole text laid out at once shows there.
TEST(PlainTextParagraphs, PaintWhatIsInSightAsTheWholeText) {
    QString content = packetText(3000, 2);
    content.insert(content.size() / 2, QStringLiteral("… °C 🌧 a line of words long enough to wrap twice or more, "
                                                      "then some, and some more\n"));
    Scrolled scrolled(content);
    PlainText& text = *scrolled.text;
    ASSERT_EQ(text.height(), text.heightForWidth(text.width()));
    for (const int top : {0, text.height() / 2 - 100, text.height() - 250}) {
        SCOPED_TRACE(top);
        const QRect sight(0, top, text.width(), 250);
        const QImage shown = text.grab(sight).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage expected(shown.size(), QImage::Format_ARGB32);
        expected.fill(text.palette().window().color());
        QPainter painter(&expected);
        painter.setPen(text.palette().windowText().color());
        wholeText(content, text.font(), text.contentsRect().width())->draw(&painter, QPointF(0, -top));
        painter.end();
        EXPECT_TRUE(shown == expected);
    }
}

// A drag from a line at the top to one thousands of lines down, never painted, selects
// exactly the lines between; select all and copy take the whole text.
TEST(PlainTextParagraphs, SelectAndCopyAcrossLinesNeverPainted) {
    const QString content = packetText(3000, 3);
    const QStringList lines = content.split(QLatin1Char('\n'));
    // Short lines only, so each is one line high.
    const QStringList shortLines = lines.mid(4, 2990);
    const QString plain = shortLines.join(QLatin1Char('\n'));
    Scrolled scrolled(plain);
    PlainText& text = *scrolled.text;
    const int count = static_cast<int>(shortLines.size());

    QTest::mousePress(&text, Qt::LeftButton, {}, QPoint(1, scrolled.lineY(10, count)));
    const QPoint end(text.width() - 2, scrolled.lineY(2500, count));
    QMouseEvent move(QEvent::MouseMove, QPointF(end), text.mapToGlobal(QPointF(end)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&text, &move);
    QTest::mouseRelease(&text, Qt::LeftButton, {}, end);
    EXPECT_EQ(text.selectedText(), shortLines.mid(10, 2491).join(QLatin1Char('\n')));

    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), plain);
}

}  // namespace
}  // namespace skerrow::panel::test
