// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/plain_text.hpp"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLine>

#include "panel/qt/views.hpp"

namespace skerrow::panel {

namespace {

// The text with its line breaks in the form text layout knows; a carriage return shows as
// a blank. Positions stay those of the text: each replacement is one character for one.
QString laidOutText(const QString& text, PlainText::Fit fit) {
    QString out = text;
    const QChar lineBreak =
        fit == PlainText::Fit::Wrap ? QChar(QChar::LineSeparator) : QLatin1Char(' ');
    for (QChar& c : out) {
        if (c == QLatin1Char('\n')) {
            c = lineBreak;
        } else if (c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return out;
}

bool isBlank(QChar c) {
    return c.isSpace();
}

// Moves the lines of a right-aligned layout so that their last visible character, not a
// blank after it, meets the right edge: "0 " ends where "12 %" ends. The blanks stay in the
// text (to select and copy) and lie past the edge.
void hangTrailingBlanks(QTextLayout& layout, int width) {
    const QString& text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const int start = line.textStart();
        const int end = start + line.textLength();
        int last = end;
        while (last > start && isBlank(text[last - 1])) {
            --last;
        }
        if (last == end || last == start) {
            continue;
        }
        // Left to right only: there the blanks' advance lies after the last character.
        const qreal blanks = line.cursorToX(end) - line.cursorToX(last);
        const qreal shift = std::min(blanks, width - line.cursorToX(last));
        if (blanks > 0 && shift > 0) {
            line.setPosition(line.position() + QPointF(shift, 0));
        }
    }
}

}  // namespace

PlainText::PlainText(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

PlainText::~PlainText() = default;

void PlainText::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    hasLongWord_ = false;
    int run = 0;
    for (const QChar c : text_) {
        run = isBlank(c) ? 0 : run + 1;
        if (run > kLongWord) {
            hasLongWord_ = true;
            break;
        }
    }
    anchor_ = cursor_ = 0;
    setAccessibleName(text_);
    invalidate();
}

void PlainText::setFit(Fit fit) {
    if (fit != fit_) {
        fit_ = fit;
        invalidate();
    }
}

void PlainText::setAlignment(Qt::Alignment alignment) {
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment != alignment_) {
        alignment_ = alignment;
        layout_.reset();
        update();
    }
}

void PlainText::setSelectable(bool selectable) {
    if (selectable == selectable_) {
        return;
    }
    selectable_ = selectable;
    anchor_ = cursor_ = 0;
    // A click gives focus, for the copy keys; Tab never stops here.
    setFocusPolicy(selectable ? Qt::ClickFocus : Qt::NoFocus);
    if (selectable) {
        setCursor(Qt::IBeamCursor);
    } else {
        unsetCursor();
    }
    update();
}

void PlainText::setSelection(int start, int length) {
    anchor_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    cursor_ = std::clamp(start + length, 0, static_cast<int>(text_.size()));
    update();
}

QString PlainText::selectedText() const {
    return text_.mid(std::min(anchor_, cursor_), std::abs(cursor_ - anchor_));
}

bool PlainText::elided() const {
    return fit_ == Fit::ElideMiddle && naturalWidth() > contentsRect().width();
}

bool PlainText::wraps() const {
    return fit_ == Fit::Wrap && naturalWidth() > kShortText;
}

int PlainText::naturalWidth() const {
    if (!natural_) {
        QTextLayout layout(laidOutText(text_, fit_), font(), this);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        qreal widest = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(1e6);
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        natural_ = static_cast<int>(std::ceil(widest));
    }
    return *natural_;
}

QString PlainText::shownText(int width) const {
    if (fit_ == Fit::ElideMiddle && naturalWidth() > width) {
        return fontMetrics().elidedText(laidOutText(text_, fit_), Qt::ElideMiddle,
                                        std::max(0, width));
    }
    return laidOutText(text_, fit_);
}

const QTextLayout& PlainText::layoutFor(int width) const {
    if (layout_ && layoutWidth_ == width) {
        return *layout_;
    }
    layout_ = std::make_unique<QTextLayout>(shownText(width), font(), this);
    QTextOption option(alignment_);
    // Breaking a word wider than the line looks ahead to the word's end for every line it
    // fills, which for a value of many thousand characters without a blank takes seconds;
    // such a text breaks anywhere instead, in one pass.
    option.setWrapMode(fit_ != Fit::Wrap ? QTextOption::NoWrap
                       : hasLongWord_    ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    qreal y = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_->endLayout();
    if (alignment_ & Qt::AlignRight) {
        hangTrailingBlanks(*layout_, std::max(1, width));
    }
    layoutWidth_ = width;
    return *layout_;
}

int PlainText::heightForWidth(int width) const {
    if (const auto found = heights_.find(width); found != heights_.end()) {
        return found->second;
    }
    const QMargins m = contentsMargins();
    const QTextLayout& layout = layoutFor(std::max(1, width - m.left() - m.right()));
    const int height =
        static_cast<int>(std::ceil(layout.boundingRect().height())) + m.top() + m.bottom();
    if (heights_.size() > 8) {
        heights_.clear();
    }
    heights_.emplace(width, height);
    return height;
}

bool PlainText::hasHeightForWidth() const {
    return wraps();
}

QSize PlainText::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = naturalWidth() + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize PlainText::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    const QFontMetrics metrics = fontMetrics();
    int width = naturalWidth();
    if (wraps()) {
        width = std::min(width, metrics.averageCharWidth() * 4);
    } else if (fit_ == Fit::ElideMiddle) {
        width = std::min(
            width, metrics.horizontalAdvance(QStringLiteral("…")) + metrics.averageCharWidth() * 6);
    }
    const int height = wraps() ? metrics.height() + m.top() + m.bottom() : sizeHint().height();
    return {width + m.left() + m.right(), height};
}

void PlainText::invalidate() {
    natural_.reset();
    layout_.reset();
    layoutWidth_ = -1;
    heights_.clear();
    updateToolTip();
    updateGeometry();
    update();
}

void PlainText::updateToolTip() {
    const QString tip =
        fit_ == Fit::ElideMiddle && elided() ? plainToolTip(text_.toStdString()) : QString();
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}

void PlainText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QTextLayout& layout = layoutFor(area.width());
    QList<QTextLayout::FormatRange> selections;
    if (anchor_ != cursor_ && fit_ == Fit::Wrap) {
        QTextLayout::FormatRange range;
        range.start = std::min(anchor_, cursor_);
        range.length = std::abs(cursor_ - anchor_);
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.push_back(range);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, area.topLeft(), selections);
}

void PlainText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateToolTip();
}

void PlainText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        invalidate();
    }
    QWidget::changeEvent(event);
}

int PlainText::indexAt(const QPoint& position) const {
    const QRect area = contentsRect();
    const QTextLayout& layout = layoutFor(area.width());
    const QPointF point = position - area.topLeft();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (point.y() < line.y() + line.height() || i + 1 == layout.lineCount()) {
            return line.xToCursor(point.x());
        }
    }
    return 0;
}

void PlainText::mousePressEvent(QMouseEvent* event) {
    if (!selectable_ || fit_ != Fit::Wrap || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    cursor_ = indexAt(event->position().toPoint());
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        anchor_ = cursor_;
    }
    selecting_ = true;
    update();
}

void PlainText::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_) {
        event->ignore();
        return;
    }
    cursor_ = indexAt(event->position().toPoint());
    update();
}

void PlainText::mouseReleaseEvent(QMouseEvent* event) {
    if (!selecting_) {
        event->ignore();
        return;
    }
    selecting_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (anchor_ != cursor_ && clipboard->supportsSelection()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void PlainText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!selectable_ || fit_ != Fit::Wrap || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A word is a run of characters between blanks, so an address or a number is one word.
    const int at = indexAt(event->position().toPoint());
    int start = at;
    int end = at;
    while (start > 0 && !isBlank(text_[start - 1])) {
        --start;
    }
    while (end < text_.size() && !isBlank(text_[end])) {
        ++end;
    }
    setSelection(start, end - start);
    selecting_ = false;
}

void PlainText::keyPressEvent(QKeyEvent* event) {
    if (selectable_ && event->matches(QKeySequence::Copy)) {
        copy();
    } else if (selectable_ && event->matches(QKeySequence::SelectAll)) {
        setSelection(0, static_cast<int>(text_.size()));
    } else {
        event->ignore();
    }
}

void PlainText::contextMenuEvent(QContextMenuEvent* event) {
    if (!selectable_ || fit_ != Fit::Wrap) {
        event->ignore();
        return;
    }
    // The texts of Qt's own text menus, so Qt's translations apply.
    QMenu menu(this);
    QAction* copyAction =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    copyAction->setEnabled(anchor_ != cursor_);
    QAction* all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copyAction) {
        copy();
    } else if (chosen == all) {
        setSelection(0, static_cast<int>(text_.size()));
    }
}

void PlainText::copy() const {
    if (anchor_ != cursor_) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

}  // namespace skerrow::panel
