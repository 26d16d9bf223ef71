// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/choices.hpp"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>

#include "panel/qt/views.hpp"

namespace skerrow::panel {

namespace {

QString literal(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// ---- ChoiceBox ------------------------------------------------------------------------------

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kMinimumCharacters);
    view()->setTextElideMode(Qt::ElideMiddle);
    view()->installEventFilter(this);
}

bool ChoiceBox::eventFilter(QObject* watched, QEvent* event) {
    // The open menu closes on Escape as the key's shortcut check reaches it, and the key
    // itself is then delivered to the window beneath, by then the active one: in a popup
    // panel, the panel would close as well. The box has the focus there, so it takes that
    // key press; the flag lasts until the key has been delivered.
    if (watched == view() && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) && view()->isVisible()) {
        closedByEscape_ = true;
        QTimer::singleShot(0, this, [this] { closedByEscape_ = false; });
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
    if (closedByEscape_ && event->matches(QKeySequence::Cancel)) {
        closedByEscape_ = false;
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::setEntries(const QStringList& entries) {
    clear();
    addItems(entries);
    updateGeometry();
}

QSize ChoiceBox::sizeHint() const {
    // The base hint has room for kMinimumCharacters; widen it by what the longest entry needs more.
    QSize hint = QComboBox::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    }
    hint.rwidth() +=
        std::max(0, widest - metrics.horizontalAdvance(QLatin1Char('X')) * kMinimumCharacters);
    return hint;
}

void ChoiceBox::showPopup() {
    // The menu is a window of its own, a child of the box that does not take the box's font.
    view()->setFont(font());
    QWidget* menu = view()->window();
    menu->setMaximumWidth(std::max(width(), window()->width()));
    QComboBox::showPopup();
    // Over the window rather than hanging off its right edge.
    const QRect area(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    if (menu->geometry().right() > area.right()) {
        menu->move(std::max(area.left(), area.right() + 1 - menu->width()), menu->y());
    }
    // Entries elided in the menu show in full in their tooltips.
    const int room =
        view()->viewport()->width() - 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 4;
    for (int i = 0; i < count(); ++i) {
        const bool cut = fontMetrics().horizontalAdvance(itemText(i)) > room;
        setItemData(i, cut ? plainToolTip(itemText(i).toStdString()) : QVariant(), Qt::ToolTipRole);
    }
}

void ChoiceBox::paintEvent(QPaintEvent* /*event*/) {
    // As QComboBox paints itself, with the chosen entry elided in the middle rather than cut.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ChoiceBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The chosen entry in full, when it is elided.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        if (fontMetrics().horizontalAdvance(currentText()) > field.width() - 2) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               plainToolTip(currentText().toStdString()), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QComboBox::event(event);
}

// ---- Segment --------------------------------------------------------------------------------

Segment::Segment(Place place, QWidget* parent) : QToolButton(parent), place_(place) {
    setCheckable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Segment::setTitle(const QString& title) {
    if (title != title_) {
        title_ = title;
        // The accessible name and the text that assistive tools read.
        setText(literal(title_));
        updateGeometry();
        updateToolTip();
        update();
    }
}

int Segment::titleWidth() const {
    return fontMetrics().horizontalAdvance(title_);
}

bool Segment::elided() const {
    return titleWidth() > width() - 2 * kMinPadding - 2;
}

QSize Segment::sizeHint() const {
    return {titleWidth() + 2 * kPadding + 2, fontMetrics().height() + 8};
}

QSize Segment::minimumSizeHint() const {
    const int shortest = fontMetrics().horizontalAdvance(title_.left(2) + QStringLiteral("…"));
    return {std::min(titleWidth(), shortest) + 2 * kMinPadding + 2, sizeHint().height()};
}

void Segment::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const bool first = place_ == Place::Alone || place_ == Place::First;
    const bool last = place_ == Place::Alone || place_ == Place::Last;
    // The outline's left edge is the previous segment's right edge, so every segment but the
    // first starts one pixel to the left, under it.
    const QRectF box = QRectF(rect()).adjusted(first ? 0.5 : -0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    const double left = first ? kRadius : 0;
    const double right = last ? kRadius : 0;
    shape.moveTo(box.left() + left, box.top());
    shape.lineTo(box.right() - right, box.top());
    shape.quadTo(box.topRight(), QPointF(box.right(), box.top() + right));
    shape.lineTo(box.right(), box.bottom() - right);
    shape.quadTo(box.bottomRight(), QPointF(box.right() - right, box.bottom()));
    shape.lineTo(box.left() + left, box.bottom());
    shape.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - left));
    shape.lineTo(box.left(), box.top() + left);
    shape.quadTo(box.topLeft(), QPointF(box.left() + left, box.top()));
    QColor fill = isChecked() ? colors.color(QPalette::Highlight) : colors.color(QPalette::Button);
    if (isDown()) {
        fill = fill.darker(110);
    } else if (underMouse() && !isChecked()) {
        fill = fill.lighter(104);
    }
    painter.setPen(QPen(colors.color(QPalette::Mid), 1));
    painter.setBrush(fill);
    painter.drawPath(shape);
    if (hasFocus()) {
        painter.setPen(QPen(colors.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    // The title centred in the room it has, elided only when the padding is used up.
    const QRect room = rect().adjusted(kMinPadding + 1, 0, -kMinPadding - 1, 0);
    painter.setPen(colors.color(isChecked() ? QPalette::HighlightedText : QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(title_, Qt::ElideRight, room.width()));
}

void Segment::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    updateToolTip();
}

void Segment::updateToolTip() {
    const QString tip = elided() ? plainToolTip(title_.toStdString()) : QString();
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}

// ---- Expander -------------------------------------------------------------------------------

Expander::Expander(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setCursor(Qt::PointingHandCursor);
    setArrowType(Qt::RightArrow);
}

void Expander::setTitle(const QString& title) {
    if (title != title_) {
        title_ = title;
        setText(literal(title_));
    }
}

void Expander::setExpanded(bool expanded) {
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    setArrowType(expanded_ ? Qt::DownArrow : Qt::RightArrow);
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace skerrow::panel
