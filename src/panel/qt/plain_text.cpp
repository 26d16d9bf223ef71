// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/plain_text.hpp"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>

#include "panel/qt/views.hpp"

namespace skerrow::panel {

namespace {

// QChar::isSpace() also covers tabs and the no-break space, so a word ends at those too, both for
// the long-word count in split() and for a double click.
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
        // `last` ends up one past the last visible character of this line, as a position in the
        // layout's text.
        int last = end;
        while (last > start && isBlank(text[last - 1])) {
            --last;
        }
        // Without a blank at its end the line already meets the edge, and a line of blanks alone
        // has no visible character to align.
        if (last == end || last == start) {
            continue;
        }
        // Left to right only: there the blanks' advance lies after the last character.
        const qreal blanks = line.cursorToX(end) - line.cursorToX(last);
        // The second term caps the shift at the room left of the edge. In a width of 100 with the
        // visible text ending at 96 and a blank 4 wide, both terms give 4; where the layout
        // already lets the blank hang, the text ends at 100, the term is 0 and the line stays put.
        const qreal shift = std::min(blanks, width - line.cursorToX(last));
        if (blanks > 0 && shift > 0) {
            line.setPosition(line.position() + QPointF(shift, 0));
        }
    }
}

// Advance and line height of printable ASCII in `font`, if each of its characters takes the
// same advance there, alone or in a run (no kerning, no spacing added): a paragraph of such
// characters then takes its length times the advance, on one line of that height.
std::optional<std::pair<qreal, qreal>> fixedPitch(const QFont& font, const QPaintDevice* device) {
    // QFontInfo answers for the font that was actually matched, not the one asked for. The flag is
    // only a first filter; the advances are still checked below.
    if (!QFontInfo(font).fixedPitch()) {
        return std::nullopt;
    }
    QString ascii;
    // These are the 95 characters from 0x20 to 0x7e, the same range that split() accepts as
    // `ascii`. The two must stay in step, or paragraphs would be reckoned from characters never
    // checked here.
    for (char16_t c = 0x20; c < 0x7f; ++c) {
        ascii += QChar(c);
    }
    QTextLayout layout(ascii, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QFontMetricsF metrics(font, device);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    // Narrow, wide and blank characters are compared one by one with the digit, which catches
    // fonts whose single advances differ.
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('i'), QLatin1Char('W'), QLatin1Char('~')}) {
        if (metrics.horizontalAdvance(c) != advance) {
            return std::nullopt;
        }
    }
    // Checks the characters in a run: at an advance of 8 the 95 of them must take 760, and kerning
    // or letter spacing that shifts the sum by more than 0.01 rules the shortcut out.
    if (std::abs(line.naturalTextWidth() - advance * static_cast<qreal>(ascii.size())) > 0.01) {
        return std::nullopt;
    }
    return std::make_pair(advance, line.height());
}

}  // namespace

PlainText::PlainText(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Even an empty text gets one paragraph, so paragraphs_ is never empty and paragraphAt()
    // always has an index to return.
    split();
}

PlainText::~PlainText() = default;

void PlainText::setText(const QString& text) {
    // An equal text returns early, which keeps the selection and all cached layouts when the same
    // value is set again.
    if (text == text_) {
        return;
    }
    text_ = text;
    // split() has to come before invalidate(), which may measure the new paragraphs for the
    // tooltip. The selection is reset as well, since its positions belonged to the old text.
    split();
    anchor_ = cursor_ = 0;
    setAccessibleName(text_);
    invalidate();
}

// Cuts the text at each '\n', which belongs to neither side: "ab\ncd" gives start 0, length 2 and
// start 3, length 2. A text that ends in a line break gets an empty last paragraph. The flags set
// by measuring or painting start afresh here.
void PlainText::split() {
    paragraphs_.clear();
    const int size = static_cast<int>(text_.size());
    if (fit_ == Fit::ElideMiddle) {
        paragraphs_.push_back({.start = 0, .length = size, .ascii = false});
        return;
    }
    Paragraph paragraph;
    int run = 0;
    for (int i = 0; i < size; ++i) {
        const QChar c = text_[i];
        if (c == QLatin1Char('\n')) {
            paragraph.length = i - paragraph.start;
            paragraphs_.push_back(paragraph);
            paragraph = {.start = i + 1};
            run = 0;
            continue;
        }
        // Tabs and carriage returns fall outside the range too, so a paragraph holding one is
        // measured by a real layout.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            paragraph.ascii = false;
        }
        // `run` is the length of the current word so far; the flag goes up at its 1001st character
        // and stays up for the paragraph.
        run = isBlank(c) ? 0 : run + 1;
        if (run > kLongWord) {
            paragraph.longWord = true;
        }
    }
    paragraph.length = size - paragraph.start;
    paragraphs_.push_back(paragraph);
}

void PlainText::setFit(Fit fit) {
    if (fit != fit_) {
        fit_ = fit;
        // The split depends on the fit: elided text is a single paragraph, line breaks included.
        split();
        invalidate();
    }
}

void PlainText::setAlignment(Qt::Alignment alignment) {
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment != alignment_) {
        alignment_ = alignment;
        // Alignment moves lines sideways only, so the layouts go while the measured widths and
        // heights stay valid.
        laid_.clear();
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
    // Both ends are clamped on their own, from the start as given: in a text of 10 characters,
    // start 8 and length 5 select 8 to 10, and start -2 with length 5 selects 0 to 3. A negative
    // length puts the cursor before the anchor.
    anchor_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    cursor_ = std::clamp(start + length, 0, static_cast<int>(text_.size()));
    update();
}

QString PlainText::selectedText() const {
    // Taken from text_ and not from the layouts, so the original line breaks are kept where the
    // layouts show blanks.
    return text_.mid(std::min(anchor_, cursor_), std::abs(cursor_ - anchor_));
}

bool PlainText::elided() const {
    return fit_ == Fit::ElideMiddle && naturalWidth() > contentsRect().width();
}

bool PlainText::wraps() const {
    // Judged by the unwrapped width, whatever the widget's current width: a text of exactly 120
    // pixels does not count as wrapping.
    return fit_ == Fit::Wrap && naturalWidth() > kShortText;
}

int PlainText::naturalWidth() const {
    if (!natural_) {
        measure();
        qreal widest = 0;
        for (const Paragraph& paragraph : paragraphs_) {
            widest = std::max(widest, paragraph.natural);
        }
        // Rounded up, so a widget given this width is never a fraction too narrow: 83.2 becomes
        // 84.
        natural_ = static_cast<int>(std::ceil(widest));
    }
    return *natural_;
}

void PlainText::measure() const {
    if (measured_) {
        return;
    }
    measured_ = true;
    // The pitch is looked up once per font and only for wrapped text; elided text is always
    // measured by layout.
    pitch_ = fit_ == Fit::Wrap ? fixedPitch(font(), this) : std::nullopt;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        Paragraph& paragraph = paragraphs_[i];
        if (pitch_ && paragraph.ascii) {
            // For example, 40 characters at an advance of 7.5 are 300 wide, with no layout made.
            paragraph.natural = paragraph.length * pitch_->first;
            paragraph.naturalHeight = pitch_->second;
        } else {
            measureOneLine(static_cast<int>(i));
        }
    }
}

void PlainText::measureOneLine(int index) const {
    // The negative width asks for the text unelided. With a real width shownText() would call
    // naturalWidth(), which depends on the measurement being made here.
    QTextLayout layout(shownText(index, -1), font(), this);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    qreal height = 0;
    layout.beginLayout();
    // Even without wrapping there can be several lines, as a Unicode line separator inside the
    // paragraph forces a break; hence the widest line and the sum of the heights.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e6);
        widest = std::max(widest, line.naturalTextWidth());
        height += line.height();
    }
    layout.endLayout();
    paragraphs_[index].natural = widest;
    paragraphs_[index].naturalHeight = height;
}

QString PlainText::shownText(int index, int width) const {
    const Paragraph& paragraph = paragraphs_[index];
    QString out = text_.mid(paragraph.start, paragraph.length);
    for (QChar& c : out) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            c = QLatin1Char(' ');  // one character for one: positions stay those of the text
        }
    }
    // Elided text no longer matches text_ position for position, so the mouse handlers and the
    // highlight work only with Fit::Wrap.
    if (fit_ == Fit::ElideMiddle && width >= 0 && naturalWidth() > width) {
        return fontMetrics().elidedText(out, Qt::ElideMiddle, width);
    }
    return out;
}

qreal PlainText::paragraphHeight(int index, int width) const {
    // Must come first: an unmeasured paragraph has a natural width of -1, which would pass below
    // as fitting, with a height of 0.
    measure();
    const Paragraph& paragraph = paragraphs_[index];
    // A width reckoned from the pitch keeps half a pixel to spare against rounding.
    const qreal slack = pitch_ && paragraph.ascii ? 0.5 : 0;
    // The cheap path: a paragraph that fits on its line needs no layout. One reckoned at 300 from
    // the pitch uses its natural height from a width of 301 up, while at 300 it is laid out, as
    // 300 is more than 299.5.
    if (fit_ != Fit::Wrap || (!paragraph.measuredByLayout && paragraph.natural <= width - slack)) {
        return paragraph.naturalHeight;
    }
    const auto key = std::make_pair(index, width);
    if (const auto found = wrappedHeights_.find(key); found != wrappedHeights_.end()) {
        return found->second;
    }
    // laid_ holds one layout per paragraph, for the width last asked for. The height is kept apart
    // in wrappedHeights_, so it outlives the layout when dropLayoutsOutside() removes that.
    Laid& laid = laid_[index];
    if (laid.width != width) {
        laid.layout = layOut(index, width);
        laid.width = width;
    }
    const qreal height = laid.layout->boundingRect().height();
    // Bounds the cache as widths change during resizing. Emptying it costs only new layouts, as
    // every entry can be worked out again.
    if (wrappedHeights_.size() > 4096) {
        wrappedHeights_.clear();
    }
    wrappedHeights_.emplace(key, height);
    return height;
}

const std::vector<qreal>& PlainText::topsFor(int width) const {
    // The size test catches the state after invalidateLayouts(), which empties tops_. Heights of
    // 16, 32 and 16 give tops of 0, 16, 48 and 64. The reference returned is to the member itself,
    // so its contents change with the next width or invalidation.
    if (topsWidth_ != width || tops_.size() != paragraphs_.size() + 1) {
        tops_.assign(paragraphs_.size() + 1, 0);
        for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
            tops_[i + 1] = tops_[i] + paragraphHeight(static_cast<int>(i), width);
        }
        topsWidth_ = width;
    }
    return tops_;
}

std::unique_ptr<QTextLayout> PlainText::layOut(int index, int width) const {
    width = std::max(1, width);
    auto layout = std::make_unique<QTextLayout>(shownText(index, width), font(), this);
    QTextOption option(alignment_);
    // Breaking a word wider than the line looks ahead to the word's end for every line it
    // fills, which for a value of many thousand characters without a blank takes seconds;
    // such a paragraph breaks anywhere instead, in one pass.
    option.setWrapMode(fit_ != Fit::Wrap                ? QTextOption::NoWrap
                       : paragraphs_[index].longWord ? QTextOption::WrapAnywhere
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        // QTextLayout does not stack lines by itself; each is placed below the heights of those
        // before it.
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    if (alignment_ & Qt::AlignRight) {
        hangTrailingBlanks(*layout, width);
    }
    return layout;
}

const QTextLayout& PlainText::laidOut(int index, int width) const {
    // The reference returned is good until this paragraph is laid out at another width or its
    // entry leaves laid_, so paintEvent() drops layouts only after it has drawn them.
    Laid& laid = laid_[index];
    if (laid.width != width) {
        laid.layout = layOut(index, width);
        laid.width = width;
    }
    return *laid.layout;
}

int PlainText::paragraphAt(qreal y, const std::vector<qreal>& tops) const {
    // tops holds one more entry than there are paragraphs: the bottom of the last.
    const auto after = std::upper_bound(tops.begin(), tops.end() - 1, y);
    const auto index = static_cast<int>(after - tops.begin()) - 1;
    return std::clamp(index, 0, static_cast<int>(paragraphs_.size()) - 1);
}

void PlainText::dropLayoutsOutside(int first, int last) const {
    // Layouts of paragraphs out of sight go, so scrolling through a long text keeps few.
    constexpr int kKept = 64;
    // With paragraphs 10 to 29 in view, up to 84 layouts are left alone; at 85 everything outside
    // the view goes at once, so not every paint has to sweep.
    if (static_cast<int>(laid_.size()) <= last - first + 1 + kKept) {
        return;
    }
    for (auto it = laid_.begin(); it != laid_.end();) {
        it = it->first < first || it->first > last ? laid_.erase(it) : std::next(it);
    }
}

int PlainText::heightForWidth(int width) const {
    if (const auto found = heights_.find(width); found != heights_.end()) {
        return found->second;
    }
    const QMargins m = contentsMargins();
    const int inner = std::max(1, width - m.left() - m.right());
    qreal total = 0;
    // topsWidth_ is a width without margins, whereas heights_ is keyed by the whole width. If the
    // tops are already known for this width, their last entry is the total.
    if (inner == topsWidth_ && tops_.size() == paragraphs_.size() + 1) {
        total = tops_.back();
    } else {
        for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
            total += paragraphHeight(static_cast<int>(i), inner);
        }
    }
    const int height = static_cast<int>(std::ceil(total)) + m.top() + m.bottom();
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
    // At the natural width nothing needs to wrap, so the hint asks for the text with only its own
    // line breaks.
    const int width = naturalWidth() + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize PlainText::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    const QFontMetrics metrics = fontMetrics();
    int width = naturalWidth();
    if (wraps()) {
        // Four average characters are enough, as layOut() can break inside a word. The min() keeps
        // the minimum from exceeding the text's own width.
        width = std::min(width, metrics.averageCharWidth() * 4);
    } else if (fit_ == Fit::ElideMiddle) {
        width = std::min(
            width, metrics.horizontalAdvance(QStringLiteral("…")) + metrics.averageCharWidth() * 6);
    }
    // A wrapping text asks for one line only, since its real height depends on the width and comes
    // from heightForWidth().
    const int height = wraps() ? metrics.height() + m.top() + m.bottom() : sizeHint().height();
    return {width + m.left() + m.right(), height};
}

void PlainText::invalidate() {
    // The caches are cleared first because updateToolTip() measures the text to learn whether it
    // is elided, and would otherwise decide by the old font or text.
    invalidateLayouts();
    updateToolTip();
    updateGeometry();
    update();
}

void PlainText::invalidateLayouts() const {
    // Clears what depends on font, text or width but leaves the `ascii` and `measuredByLayout`
    // flags, which paintEvent() may have corrected. Each `natural` is stale from here until
    // measure() writes it anew.
    measured_ = false;
    natural_.reset();
    pitch_.reset();
    laid_.clear();
    wrappedHeights_.clear();
    tops_.clear();
    topsWidth_ = -1;
    heights_.clear();
}

void PlainText::updateToolTip() {
    const QString tip =
        fit_ == Fit::ElideMiddle && elided() ? plainToolTip(text_.toStdString()) : QString();
    // Runs on each resize, so the tooltip is set only when it differs.
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}

void PlainText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const std::vector<qreal>& tops = topsFor(area.width());
    const int first = paragraphAt(event->rect().top() - area.top(), tops);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added to reach its lower
    // edge.
    const int last = paragraphAt(event->rect().bottom() + 1 - area.top(), tops);
    const int from = std::min(anchor_, cursor_);
    const int to = std::max(anchor_, cursor_);
    const bool selected = from != to && fit_ == Fit::Wrap;
    painter.setPen(palette().color(QPalette::WindowText));
    std::vector<int> misjudged;
    for (int i = first; i <= last; ++i) {
        const Paragraph& paragraph = paragraphs_[i];
        const QTextLayout& layout = laidOut(i, area.width());
        const QPointF origin = QPointF(area.topLeft()) + QPointF(0, tops[i]);
        QList<QTextLayout::FormatRange> selections;
        const int end = paragraph.start + paragraph.length;
        if (selected && from < end && to > paragraph.start) {
            QTextLayout::FormatRange range;
            // Clips the selection to this paragraph and makes it relative to its start: for a
            // paragraph at 10 with length 5, a selection from 8 to 13 gives start 0 and length 3.
            range.start = std::max(from - paragraph.start, 0);
            range.length = std::min(to, end) - paragraph.start - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.push_back(range);
        }
        layout.draw(&painter, origin, selections);
        // Testing `from <= end` includes a selection that begins right at the line break, and
        // empty paragraphs, whose break is all there is to highlight.
        if (selected && from <= end && to > end && layout.lineCount() > 0) {
            // The line break is selected too: a blank's width of highlight after the line.
            const QTextLine line = layout.lineAt(layout.lineCount() - 1);
            const qreal x = line.cursorToX(end - paragraph.start);
            painter.fillRect(QRectF(origin + QPointF(x, line.y()),
                                    QSizeF(QFontMetricsF(font(), this).horizontalAdvance(QLatin1Char(' ')),
                                           line.height())),
                             palette().brush(QPalette::Highlight));
        }
        // The difference of two tops is the height assumed for the paragraph; it is checked here
        // against the layout just drawn.
        if (fit_ == Fit::Wrap &&
            std::abs(layout.boundingRect().height() - (tops[i + 1] - tops[i])) > 0.01) {
            misjudged.push_back(i);
        }
    }
    dropLayoutsOutside(first, last);
    if (!misjudged.empty()) {
        // A natural height was wrong (reckoned from the pitch of a font that kerns, say):
        // these paragraphs are measured for real, or else laid out to learn their height,
        // and the text takes its true height.
        for (const int i : misjudged) {
            Paragraph& paragraph = paragraphs_[i];
            // Corrects in two stages. Clearing `ascii` makes measure() lay the paragraph out on
            // one line; if that height is wrong too, the second flag makes paragraphHeight() ask
            // the real layout. From then on the check above compares a layout with itself, so the
            // repaints come to an end.
            if (pitch_ && paragraph.ascii) {
                paragraph.ascii = false;
            } else {
                paragraph.measuredByLayout = true;
            }
        }
        // Empties the vector behind `tops` and all layouts, so nothing after this may use them.
        invalidateLayouts();
        updateGeometry();
        update();
    }
}

void PlainText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Whether the text is elided depends on the width. The layouts need no clearing, as they are
    // checked against the width they were made for.
    updateToolTip();
}

void PlainText::changeEvent(QEvent* event) {
    // New margins count as well: the heights in heights_ include them, though the paragraphs
    // themselves may be unchanged.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        invalidate();
    }
    QWidget::changeEvent(event);
}

int PlainText::indexAt(const QPoint& position) const {
    const QRect area = contentsRect();
    const std::vector<qreal>& tops = topsFor(area.width());
    QPointF point = position - area.topLeft();
    const int index = paragraphAt(point.y(), tops);
    const QTextLayout& layout = laidOut(index, area.width());
    point.ry() -= tops[index];
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // A point above the first line takes the first and one below the last takes the last, so a
        // drag beyond the text still gives a position. xToCursor() counts from the paragraph's
        // start, which is added to get a position in text_.
        if (point.y() < line.y() + line.height() || i + 1 == layout.lineCount()) {
            return paragraphs_[index].start + line.xToCursor(point.x());
        }
    }
    return paragraphs_[index].start;
}

void PlainText::mousePressEvent(QMouseEvent* event) {
    if (!selectable_ || fit_ != Fit::Wrap || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    cursor_ = indexAt(event->position().toPoint());
    // With Shift held the old anchor stays, so the click extends the selection to the new place.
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
    // Only platforms with a separate mouse selection, such as X11, support this; the ordinary
    // clipboard is left alone here.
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
    // In "12 kg" a hit at position 2, between the digit and the blank, runs back to 0 and no
    // further forward, selecting "12". A hit with blanks on both sides gives an empty selection.
    while (start > 0 && !isBlank(text_[start - 1])) {
        --start;
    }
    while (end < text_.size() && !isBlank(text_[end])) {
        ++end;
    }
    setSelection(start, end - start);
    // Mouse moves before the button is released are then ignored and leave the word selected.
    selecting_ = false;
}

void PlainText::keyPressEvent(QKeyEvent* event) {
    if (selectable_ && event->matches(QKeySequence::Copy)) {
        copy();
    } else if (selectable_ && event->matches(QKeySequence::SelectAll)) {
        setSelection(0, static_cast<int>(text_.size()));
    } else {
        // Passes the key on to the parent widget, so its own shortcuts still work while this text
        // has focus.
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
    // exec() waits for the menu to close and returns null if nothing was chosen, which matches
    // neither action.
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copyAction) {
        copy();
    } else if (chosen == all) {
        setSelection(0, static_cast<int>(text_.size()));
    }
}

void PlainText::copy() const {
    // With nothing selected the clipboard keeps what it holds instead of being overwritten with an
    // empty text.
    if (anchor_ != cursor_) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

}  // namespace skerrow::panel
