// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/views.hpp"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "panel/qt/choices.hpp"
#include "panel/qt/icon_images.hpp"
#include "panel/qt/plain_text.hpp"
#include "panel/qt/symbol_images.hpp"

namespace skerrow::panel {

namespace {

// Turns a tree of nodes into Qt widgets and keeps them up to date. makeView() creates the view for
// a node and applies the node to it; on later updates a container's apply() matches its children
// with the new nodes, reuses the views that fit, creates or deletes the rest, and refills its
// layout if the list changed. Views are widgets themselves, so deleting the widget ends the view.
// User input runs the callbacks of the control from the latest apply(), and what the model then
// holds comes back with the next one. Everything runs on the GUI thread.
constexpr int kDefaultSpacing = 8;

// Goes up when a view is made, when a stack or disclosure is laid out afresh and when a picker's
// segments are rebuilt. Updates that only change texts, colours or values leave it alone.
std::uint64_t structureChanges = 0;
constexpr double kSymbolScale = 1.2;  // symbols are a little larger than their font

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Button and check box texts treat "&" as a shortcut marker; these texts are literal.
QString literal(const std::string& text) {
    // A text of R&D becomes R&&D, which Qt shows as R&D. The widget's text() returns the doubled
    // form, so compare it with literal() and not with the plain text.
    return qt(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// QMargins takes left, top, right, bottom; leading is left and trailing is right. Each side is
// rounded to the nearest whole pixel.
QMargins margins(const Insets& insets) {
    return {static_cast<int>(std::lround(insets.leading)), static_cast<int>(std::lround(insets.top)),
            static_cast<int>(std::lround(insets.trailing)), static_cast<int>(std::lround(insets.bottom))};
}

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
        case Alignment::Leading: return Qt::AlignLeft;
        case Alignment::Trailing: return Qt::AlignRight;
        default: return Qt::AlignHCenter;
    }
}

QFont resolveFont(const Node& node, const RenderContext& context) {
    // The node's own font wins, then the default handed down by the enclosing containers, then the
    // style's.
    QFont font = node.font ? context.style.font(*node.font)
                           : context.defaultFont ? context.style.font(*context.defaultFont)
                                                 : context.style.defaultFont();
    // Absolute spacing adds this many pixels between letters, whatever the font's size.
    if (node.tracking != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, node.tracking);
    }
    return font;
}

QColor resolveColor(const Node& node, const RenderContext& context) {
    return context.style.color(node.foreground.value_or(Color{}));
}

void setFontIfChanged(QWidget* widget, const QFont& font) {
    // A font can be equal merely because it is inherited. It is still set in that case, so that a
    // later change of the parent's font does not reach this widget.
    if (widget->font() != font || !widget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(font);
    }
}

void setTextColor(QWidget* widget, const QColor& color, QPalette::ColorRole role = QPalette::WindowText) {
    if (widget->palette().color(role) != color) {
        QPalette palette = widget->palette();
        palette.setColor(role, color);
        // Widget classes paint their text with different roles, so the general case sets all
        // three. A caller that names another role changes that one alone.
        if (role == QPalette::WindowText) {
            palette.setColor(QPalette::Text, color);
            palette.setColor(QPalette::ButtonText, color);
        }
        widget->setPalette(palette);
    }
}

// Fixed sizes and the full-width rule, common to every kind.
void applyFrame(QWidget* widget, const Frame& frame) {
    // A missing width or height sets nothing here, so the widget's own size rules stay in force
    // for that direction.
    if (frame.width) {
        widget->setFixedWidth(static_cast<int>(std::lround(*frame.width)));
    }
    if (frame.height) {
        widget->setFixedHeight(static_cast<int>(std::lround(*frame.height)));
    }
    if (frame.fullWidth) {
        // Changes the horizontal part only and keeps the vertical policy that the widget's class
        // chose.
        QSizePolicy policy = widget->sizePolicy();
        if (policy.horizontalPolicy() != QSizePolicy::Expanding) {
            policy.setHorizontalPolicy(QSizePolicy::Expanding);
            widget->setSizePolicy(policy);
        }
    }
}

void applyLabelWidth(QLabel* label, const Control& control) {
    // A minimum, not a fixed width: labels given the same value line up, yet a longer text can
    // still widen its own. Without a value the minimum returns to 0.
    const int width = control.labelWidth ? static_cast<int>(std::lround(*control.labelWidth)) : 0;
    if (label->minimumWidth() != width) {
        label->setMinimumWidth(width);
    }
}

void applyToolTip(QWidget* widget, const Node& node) {
    // Compared in the marked-up form, since that is what toolTip() returns.
    const QString tip = node.control && !node.control->tooltip.empty() ? plainToolTip(node.control->tooltip)
                                                                        : QString();
    if (widget->toolTip() != tip) {
        widget->setToolTip(tip);
        // Qt would describe the widget by the tooltip's markup.
        widget->setAccessibleDescription(node.control ? qt(node.control->tooltip) : QString());
    }
}

// ---- leaves -----------------------------------------------------------------------------

// A text: wraps where it must, so long values never force the panel wider.
class TextView : public PlainText, public View {
public:
    TextView(const Node& node, QWidget* parent) : PlainText(parent), View(node.kind, node.id) {}
    QWidget* widget() override { return this; }

    // Called right after construction and again on each update that reuses the view. Kind and id
    // are fixed by the constructor; the rest comes from the node each time.
    void apply(const Node& node, const RenderContext& context) override {
        setText(qt(node.text));
        setFontIfChanged(this, resolveFont(node, context));
        setTextColor(this, resolveColor(node, context));
        setAlignment(horizontal(node.multilineAlignment));
        setSelectable(node.selectable);
        if (contentsMargins() != margins(node.padding)) {
            setContentsMargins(margins(node.padding));
        }
        applyFrame(this, node.frame);
    }
};

class SymbolView : public QLabel, public View {
public:
    SymbolView(const Node& node, QWidget* parent) : QLabel(parent), View(node.kind, node.id) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        const QFont font = resolveFont(node, context);
        // QFontInfo gives the pixel size of the font in use, also when it was set in points. A 13
        // pixel font gives 15.6, so a symbol of 16.
        const int size = static_cast<int>(std::lround(QFontInfo(font).pixelSize() * kSymbolScale));
        const QPixmap image = SymbolImages::pixmap(node.symbol, size, resolveColor(node, context),
                                                   devicePixelRatioF(),
                                                   node.symbolRendering == SymbolRendering::Hierarchical);
        // SymbolImages answers equal requests from its cache, so the same key means the same name,
        // size, colour and scale, and the label needs no new pixmap.
        if (pixmap().cacheKey() != image.cacheKey()) {
            setPixmap(image);
        }
        if (contentsMargins() != margins(node.padding)) {
            setContentsMargins(margins(node.padding));
        }
        applyFrame(this, node.frame);
    }
};

// An icon from the theme (or the program's own copy) in its own colours, drawn at the
// frame's size for the screen's scale so it stays sharp.
class ImageView : public QLabel, public View {
public:
    ImageView(const Node& node, QWidget* parent) : QLabel(parent), View(node.kind, node.id) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        // The image is square. The frame's width decides its side, then the height, and without
        // either it is sized like a symbol beside text in the node's font.
        const double side = node.frame.width.value_or(node.frame.height.value_or(
            QFontInfo(resolveFont(node, context)).pixelSize() * kSymbolScale));
        const int size = static_cast<int>(std::lround(side));
        const qreal ratio = devicePixelRatioF();
        // The image is fetched again only when one of the three things it is made from changes.
        // ratio_ starts at 0, which no screen has, so the first apply() goes through.
        if (node.image != name_ || size != size_ || ratio != ratio_) {
            name_ = node.image;
            size_ = size;
            ratio_ = ratio;
            setPixmap(IconImages::pixmap(node.image, size, ratio));
        }
        if (contentsMargins() != margins(node.padding)) {
            setContentsMargins(margins(node.padding));
        }
        applyFrame(this, node.frame);
    }

private:
    std::string name_;
    int size_ = 0;
    qreal ratio_ = 0;
};

// A symbol followed by a text, both in the node's colour. The text keeps to one line and
// is elided in the middle when it is too long (a serial number from the network).
class LabelView : public ViewWidget, public View {
public:
    LabelView(const Node& node, QWidget* parent)
        : ViewWidget(parent), View(node.kind, node.id), icon_(new QLabel(this)), text_(new PlainText(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addWidget(icon_, 0, Qt::AlignVCenter);
        // The stretch gives the text the width that the icon leaves over.
        layout->addWidget(text_, 1, Qt::AlignVCenter);
        icon_->setTextFormat(Qt::PlainText);
        text_->setFit(PlainText::Fit::ElideMiddle);
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        const QFont font = resolveFont(node, context);
        const QColor color = resolveColor(node, context);
        text_->setText(qt(node.text));
        // The name is the node's full text, so a screen reader gets what the elided line cuts out.
        setSemantics({.role = QAccessible::StaticText, .name = qt(node.text), .leaf = true});
        setFontIfChanged(text_, font);
        setTextColor(text_, color);
        const int size = static_cast<int>(std::lround(QFontInfo(font).pixelSize() * kSymbolScale));
        const QPixmap image = SymbolImages::pixmap(node.symbol, size, color, devicePixelRatioF());
        if (icon_->pixmap().cacheKey() != image.cacheKey()) {
            icon_->setPixmap(image);
        }
        if (contentsMargins() != margins(node.padding)) {
            setContentsMargins(margins(node.padding));
        }
        applyFrame(this, node.frame);
    }

private:
    QLabel* icon_;
    PlainText* text_;
};

class SpacerView : public ViewWidget, public View {
public:
    SpacerView(const Node& node, QWidget* parent) : ViewWidget(parent), View(node.kind, node.id) {}
    QWidget* widget() override { return this; }
    void apply(const Node& node, const RenderContext& context) override {
        const int minimum = node.minLength ? static_cast<int>(std::lround(*node.minLength)) : 0;
        // A spacer grows along its parent's direction only. In a row with a minLength of 12 its
        // minimum size is 12 by 0; in a column, or under a parent of another kind, 0 by 12.
        const bool across = context.parent == Kind::HStack;
        setSizePolicy(across ? QSizePolicy::Expanding : QSizePolicy::Minimum,
                      across ? QSizePolicy::Minimum : QSizePolicy::Expanding);
        setMinimumSize(across ? minimum : 0, across ? 0 : minimum);
    }
    // Asks for no more than the minimum. Anything beyond it comes from the expanding policy and
    // from the stretch that arrange() gives a spacer.
    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }
};

class DividerView : public ViewWidget, public View {
public:
    DividerView(const Node& node, QWidget* parent) : ViewWidget(parent), View(node.kind, node.id) {
        // One pixel high whatever the layout offers, while the policy below lets it take the full
        // width.
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QWidget* widget() override { return this; }
    void apply(const Node& /*node*/, const RenderContext& context) override {
        color_ = context.style.color({ColorName::Primary, 0.12});
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), color_);
    }

private:
    QColor color_;
};

class CircleView : public ViewWidget, public View {
public:
    CircleView(const Node& node, QWidget* parent) : ViewWidget(parent), View(node.kind, node.id) {}
    QWidget* widget() override { return this; }
    void apply(const Node& node, const RenderContext& context) override {
        const QColor color = resolveColor(node, context);
        if (color != color_) {
            color_ = color;
            // The colour is this class's own member, not part of the palette, so Qt does not know
            // that it changed and the repaint has to be requested.
            update();
        }
        applyFrame(this, node.frame);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        // The circle takes the shorter side and is centred: in 20 by 12 it has diameter 12 and
        // starts at (4, 0).
        const double side = std::min(width(), height());
        painter.drawEllipse(QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    }

private:
    QColor color_;
};

// ---- controls ---------------------------------------------------------------------------

class ButtonView : public ViewWidget, public View {
public:
    ButtonView(const Node& node, QWidget* parent) : ViewWidget(parent), View(node.kind, node.id) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Settled once, here: apply() changes text, icon, font and colour, but neither the class
        // of the button nor whether a tool button shows its icon or its text.
        const bool borderless = node.control && node.control->buttonStyle == ButtonStyle::Borderless;
        if (borderless) {
            auto* tool = new QToolButton(this);
            tool->setAutoRaise(true);
            tool->setToolButtonStyle(node.text.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
            button_ = tool;
        } else {
            button_ = new QPushButton(this);
        }
        button_->setCursor(Qt::PointingHandCursor);
        layout->addWidget(button_);
        // The handler reads control_ at the moment of the click, so it runs the action of the
        // latest apply() and need not be connected again.
        QObject::connect(button_, &QAbstractButton::clicked, this, [this] {
            if (control_ && control_->action) {
                // A copy: the action may lead to this very view being updated.
                const auto action = control_->action;
                action();
            }
        });
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        control_ = node.control;
        if (button_->text() != literal(node.text)) {
            button_->setText(literal(node.text));
        }
        setFontIfChanged(button_, resolveFont(node, context));
        if (!node.symbol.empty()) {
            // Measured on the button's own font, so it must follow the call above that sets it.
            const int size = static_cast<int>(std::lround(QFontInfo(button_->font()).pixelSize() * kSymbolScale));
            // A symbol without a colour of its own is drawn in the secondary one, while a text
            // without one keeps the button's palette.
            const QColor color = context.style.color(node.foreground.value_or(Color{ColorName::Secondary}));
            const QPixmap image = SymbolImages::pixmap(node.symbol, size, color, devicePixelRatioF());
            button_->setIcon(QIcon(image));
            button_->setIconSize(QSize(size, size));
        }
        if (node.foreground) {
            setTextColor(button_, resolveColor(node, context), QPalette::ButtonText);
        }
        applyToolTip(button_, node);
        // A symbol alone says nothing to a screen reader; its tooltip does.
        const QString name = node.text.empty() && node.control ? qt(node.control->tooltip) : QString();
        if (button_->accessibleName() != name) {
            button_->setAccessibleName(name);
        }
        setContentsMargins(margins(node.padding));
        applyFrame(this, node.frame);
    }

private:
    QAbstractButton* button_;
    std::shared_ptr<Control> control_;
};

// A labelled choice: a pop-up menu, or a row of segments.
class PickerView : public ViewWidget, public View {
public:
    PickerView(const Node& node, QWidget* parent)
        : ViewWidget(parent), View(node.kind, node.id), label_(new QLabel(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        label_->setTextFormat(Qt::PlainText);
        layout->addWidget(label_, 0, Qt::AlignVCenter);
        // Read once: a view stays a menu or a row of segments for life, and just one of combo_ and
        // group_ is set. The other stays null, hence the tests of segmented_ below.
        segmented_ = node.control && node.control->pickerStyle == PickerStyle::Segmented;
        if (segmented_) {
            segments_ = new QWidget(this);
            auto* row = new QHBoxLayout(segments_);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            group_ = new QButtonGroup(this);
            group_->setExclusive(true);
            // Sent for clicks, not for setChecked(), so applying the model's choice does not come
            // back as a choice by the user.
            QObject::connect(group_, &QButtonGroup::idClicked, this, [this](int index) { choose(index); });
            layout->addWidget(segments_, 0, Qt::AlignVCenter);
        } else {
            combo_ = new ChoiceBox(this);
            label_->setBuddy(combo_);
            // activated is sent when the user picks an entry, also the current one, and not when
            // the index is set from code.
            QObject::connect(combo_, &QComboBox::activated, this, [this](int index) { choose(index); });
            layout->addWidget(combo_, 0, Qt::AlignVCenter);
        }
        // Takes the spare width, so that label and control stay together at the left.
        layout->addStretch();
    }
    QWidget* widget() override { return this; }
    // With segments the label's text is already the name of the group and would be heard twice.
    // Beside a menu the label stays, since the menu is tied to it.
    [[nodiscard]] bool announces(const QWidget* child) const override { return !segmented_ || child != label_; }

    void apply(const Node& node, const RenderContext& context) override {
        control_ = node.control;
        const QFont font = resolveFont(node, context);
        setFontIfChanged(label_, font);
        if (label_->text() != qt(node.text)) {
            label_->setText(qt(node.text));
        }
        label_->setVisible(!node.text.empty());
        // Relies on the node of a picker carrying a control; from here on it is used without a
        // test.
        applyLabelWidth(label_, *control_);
        // The segments are radio buttons in a group named by the label. A menu's name is its
        // chosen entry, as Qt gives it on this platform, and the label is tied to it as the
        // label of the menu (a buddy, which Qt tells assistive technology as "labelled by").
        if (segmented_) {
            setSemantics({.role = QAccessible::Grouping, .name = qt(node.text)});
        }
        std::vector<PickerEntry> entries = control_->entries;
        int selected = -1;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // If two entries have the same tag, the later one counts as chosen.
            if (entries[i].tag == control_->selection) {
                selected = static_cast<int>(i);
            }
        }
        if (selected < 0 && !control_->selection.empty()) {
            // A choice with no entry (a station not heard yet) is still shown as chosen.
            entries.push_back({control_->selection, control_->selection});
            // With entries A and B and the selection X, the list becomes A, B, X and the index is
            // 2. The tag serves as the label as well. An empty selection adds nothing and leaves
            // the index at -1.
            selected = static_cast<int>(entries.size() - 1);
        }
        // Rebuilding replaces the segments or the menu's entries, so it is kept for a list that
        // really differs. shown_ includes the added entry, which makes the index valid for it.
        if (entries != shown_) {
            shown_ = entries;
            rebuild(font);
        }
        if (segmented_) {
            for (QAbstractButton* button : group_->buttons()) {
                setFontIfChanged(button, font);
                // Compared with what the button shows, not with the last value applied: a click
                // the model did not accept is undone here. Checking the right button makes the
                // exclusive group uncheck the other.
                const bool checked = group_->id(button) == selected;
                if (button->isChecked() != checked) {
                    button->setChecked(checked);
                }
            }
        } else {
            setFontIfChanged(combo_, font);
            if (combo_->currentIndex() != selected) {
                // The index comes from the model here, so the box's signals are held back while it
                // is set. An index of -1 leaves nothing chosen.
                const QSignalBlocker blocker(combo_);
                combo_->setCurrentIndex(selected);
            }
        }
        applyFrame(this, node.frame);
    }

private:
    void rebuild(const QFont& font) {
        if (segmented_) {
            ++structureChanges;  // new segments
            // buttons() returns a list of its own, so removing from the group inside the loop does
            // not disturb it.
            for (QAbstractButton* button : group_->buttons()) {
                group_->removeButton(button);
                delete button;
            }
            for (std::size_t i = 0; i < shown_.size(); ++i) {
                const bool first = i == 0;
                const bool last = i + 1 == shown_.size();
                // A segment is shaped by its place: a single one is Alone, two are First and Last,
                // and further ones between them are Middle.
                auto* button = new Segment(first && last ? Segment::Place::Alone
                                           : first       ? Segment::Place::First
                                           : last        ? Segment::Place::Last
                                                         : Segment::Place::Middle,
                                           segments_);
                button->setTitle(qt(shown_[i].label));
                button->setFont(font);
                button->setCursor(Qt::PointingHandCursor);
                // The id is the index into shown_; choose() and the check in apply() depend on
                // that.
                group_->addButton(button, static_cast<int>(i));
                segments_->layout()->addWidget(button);
            }
        } else {
            // Filling the box moves its current index. That is no choice by anyone, and apply()
            // sets the right index afterwards.
            const QSignalBlocker blocker(combo_);
            QStringList labels;
            for (const PickerEntry& entry : shown_) {
                labels << qt(entry.label);
            }
            combo_->setEntries(labels);
        }
    }

    void choose(int index) {
        // Guards against an index outside the current list, such as the -1 of a box with nothing
        // chosen.
        if (control_ && control_->select && index >= 0 && index < static_cast<int>(shown_.size())) {
            // Copied because the call may lead to an update that replaces control_, and with it
            // the function being run.
            const auto select = control_->select;
            select(shown_[static_cast<std::size_t>(index)].tag);
        }
    }

    QLabel* label_;
    bool segmented_ = false;
    ChoiceBox* combo_ = nullptr;
    QWidget* segments_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::vector<PickerEntry> shown_;
    std::shared_ptr<Control> control_;
};

class ToggleView : public QCheckBox, public View {
public:
    ToggleView(const Node& node, QWidget* parent) : QCheckBox(parent), View(node.kind, node.id) {
        // clicked comes from the user, unlike toggled, which setChecked() sends too. The box has
        // already changed by now; the model's answer arrives with the next apply().
        QObject::connect(this, &QCheckBox::clicked, this, [this](bool on) {
            if (control_ && control_->toggle) {
                // Held by a copy, since the call may replace control_.
                const auto toggle = control_->toggle;
                toggle(on);
            }
        });
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        control_ = node.control;
        if (text() != literal(node.text)) {
            setText(literal(node.text));
        }
        setFontIfChanged(this, resolveFont(node, context));
        // Compare with what the box shows: a refused change must snap back.
        if (isChecked() != control_->isOn) {
            const QSignalBlocker blocker(this);
            setChecked(control_->isOn);
        }
        applyFrame(this, node.frame);
    }

private:
    std::shared_ptr<Control> control_;
};

// A labelled one-line entry. What the user typed is handed over when the edit ends (Return or
// leaving the field); the model's value replaces the text only while nobody is typing in it.
class TextFieldView : public ViewWidget, public View {
public:
    TextFieldView(const Node& node, QWidget* parent)
        : ViewWidget(parent), View(node.kind, node.id), label_(new QLabel(this)), edit_(new QLineEdit(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kDefaultSpacing);
        label_->setTextFormat(Qt::PlainText);
        label_->setBuddy(edit_);
        layout->addWidget(label_, 0, Qt::AlignVCenter);
        layout->addWidget(edit_, 1, Qt::AlignVCenter);
        QObject::connect(edit_, &QLineEdit::editingFinished, this, [this] {
            // editingFinished arrives on Return and again when the field loses the focus. The
            // modified flag is set by typing and cleared below, so one edit is handed over once
            // and merely passing through the field hands over nothing.
            if (control_ && control_->commit && edit_->isModified()) {
                edit_->setModified(false);
                // Set before the call, because the commit may run apply() at once. It lets that
                // update replace the text although the field still has the focus.
                committed_ = true;
                const auto commit = control_->commit;
                commit(edit_->text().toStdString());
            }
        });
    }
    QWidget* widget() override { return this; }
    // The entry has the label's text as its accessible name, so the label itself would only repeat
    // it.
    [[nodiscard]] bool announces(const QWidget* child) const override { return child != label_; }

    void apply(const Node& node, const RenderContext& context) override {
        control_ = node.control;
        const QFont font = resolveFont(node, context);
        setFontIfChanged(label_, font);
        setFontIfChanged(edit_, font);
        if (label_->text() != qt(node.text)) {
            label_->setText(qt(node.text));
            edit_->setAccessibleName(qt(node.text));
        }
        applyLabelWidth(label_, *control_);
        if (edit_->placeholderText() != qt(control_->placeholder)) {
            edit_->setPlaceholderText(qt(control_->placeholder));
        }
        const QString value = qt(control_->selection);
        // While someone is typing, updates leave the text alone. After Return the next update
        // shows the model's value even if the field keeps the focus, so a corrected or refused
        // entry becomes visible. Equal text is not set again, as setText() would move the cursor
        // to the end.
        if ((committed_ || !edit_->hasFocus()) && edit_->text() != value) {
            edit_->setText(value);
        }
        // Valid for one update only: if the user types on in the same field, later updates leave
        // that text alone again.
        committed_ = false;
        applyFrame(this, node.frame);
    }

private:
    QLabel* label_;
    QLineEdit* edit_;
    std::shared_ptr<Control> control_;
    bool committed_ = false;
};

// A line through the series, scaled to fill the widget, with a dot on the latest value.
class SparklineView : public ViewWidget, public View {
public:
    SparklineView(const Node& node, QWidget* parent) : ViewWidget(parent), View(node.kind, node.id) {}
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        const QColor color = resolveColor(node, context);
        // Equal pointers, two null ones included, settle it without looking at the data; otherwise
        // the contents are compared, so a new object with the same points causes no repaint.
        const bool sameSeries = node.series == series_ || (node.series && series_ && *node.series == *series_);
        if (color != color_ || !sameSeries) {
            color_ = color;
            series_ = node.series;
            update();
        }
        // The second test is for the first apply(): a node without a series equals the initial
        // null one and would otherwise get no role.
        if (!sameSeries || semantics().role == QAccessible::NoRole) {
            setSemantics({.role = QAccessible::Chart,
                          .name = QCoreApplication::translate("Accessibility", "Graph"),
                          .description = series_ ? describeSeries(*series_) : QString()});
        }
        applyFrame(this, node.frame);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // A line needs two points. With fewer the widget stays empty, without even the dot.
        if (!series_ || series_->points.size() < 2) {
            return;
        }
        const auto& points = series_->points;
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        // Takes the first and last points as the ends in time, so the series must be in ascending
        // order.
        const double start = points.front().first;
        // The lower limits here and for the range keep the divisions below from dividing by zero
        // when the points share one time or one value.
        const double span = std::max(points.back().first - start, 1.0);
        const double bottom = low->second;
        const double range = std::max(high->second - bottom, 1e-9);
        // Room for the dot of radius 2.5 on the last value, which sits at the right edge and may
        // be at the very top or bottom.
        const QRectF area = QRectF(rect()).adjusted(2, 3, -3, -3);
        const auto place = [&](const std::pair<double, double>& p) {
            // Maps values to 0 at the lowest and 1 at the highest: between 10 and 20, a 15 gives
            // 0.5. A flat series runs through the middle. The result is subtracted from the
            // bottom, as y grows downwards.
            const double y = high->second == bottom ? 0.5 : (p.second - bottom) / range;
            return QPointF(area.left() + (p.first - start) / span * area.width(), area.bottom() - y * area.height());
        };
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A one-pixel cosmetic pen takes the raster engine's fast line path; a wider pen is
        // stroked as an outline and made each repaint of a day's graph cost milliseconds.
        QPen line(color_, 1.0);
        line.setCosmetic(true);
        painter.setPen(line);
        QPolygonF run;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A silence longer than the series' gap breaks the line instead of bridging it. With
            // times 0, 10, 20, 90 and a gap of 30, the first three points are joined and the
            // fourth begins a new run.
            if (i > 0 && points[i].first - points[i - 1].first > series_->gap) {
                painter.drawPolyline(run);
                run.clear();
            }
            run << place(points[i]);
        }
        // The last run has no gap after it to trigger its drawing.
        painter.drawPolyline(run);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawEllipse(place(points.back()), 2.5, 2.5);
    }

private:
    QColor color_;
    std::shared_ptr<const Series> series_;
};

}  // namespace

void View::setSemantics(Semantics semantics) {
    if (semantics == semantics_) {
        return;
    }
    // Both comparisons must come before the move below, which overwrites the old values.
    const bool renamed = semantics.name != semantics_.name;
    const bool redescribed = semantics.description != semantics_.description;
    semantics_ = std::move(semantics);
    // Events are sent after the new values are stored, since a screen reader may ask for the name
    // while handling them. A change of role alone sends none.
    if (QAccessible::isActive()) {
        if (renamed) {
            QAccessibleEvent event(widget(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (redescribed) {
            QAccessibleEvent event(widget(), QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

namespace {

void addLayoutWidgets(const QLayout* layout, std::vector<QWidget*>& out) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Goes down into nested layouts in order. Stretches are neither widget nor layout and fall
        // through.
        if (QWidget* child = item->widget()) {
            out.push_back(child);
        } else if (const QLayout* inner = item->layout()) {
            addLayoutWidgets(inner, out);
        }
    }
}

}  // namespace

std::vector<QWidget*> visualChildren(const QWidget* widget) {
    std::vector<QWidget*> out;
    if (const auto* area = qobject_cast<const QScrollArea*>(widget)) {
        // The viewport and the scroll bars are children of the area too, but only its content is
        // reported.
        if (area->widget() != nullptr) {
            out.push_back(area->widget());
        }
        return out;
    }
    if (const QLayout* layout = widget->layout()) {
        // The layout gives the order on screen. children() cannot: it keeps the order of creation,
        // which is no longer right once arrange() has moved reused views.
        addLayoutWidgets(layout, out);
    }
    const std::size_t laidOut = out.size();
    for (QObject* object : widget->children()) {
        if (object->isWidgetType()) {
            auto* child = static_cast<QWidget*>(object);
            // Adds children that are in no layout, after the others. Windows such as menus and
            // dialogs can have this widget as parent without being shown inside it. Only the
            // laid-out part is searched, as children() names each child once.
            if (!child->isWindow() && std::find(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(laidOut), child) ==
                                          out.begin() + static_cast<std::ptrdiff_t>(laidOut)) {
                out.push_back(child);
            }
        }
    }
    return out;
}

QString plainToolTip(const std::string& text) {
    // Qt takes an empty string as no tooltip; wrapping an empty text in tags would hide that it is
    // empty.
    if (text.empty()) {
        return {};
    }
    // Rich text with the content escaped: shown literally whatever it contains.
    return QLatin1String("<qt>") + qt(text).toHtmlEscaped() + QLatin1String("</qt>");
}

// ---- containers ---------------------------------------------------------------------------

namespace {

// Whether a child fills the width of a vertical stack rather than taking its own.
bool fillsWidth(const Node& child) {
    switch (child.kind) {
        case Kind::VStack:
        case Kind::HStack:
        case Kind::ScrollView:
        case Kind::Disclosure:
        case Kind::Divider:
        case Kind::Spacer:
            return true;
        default:
            return child.frame.fullWidth;
    }
}

// Layout flags of a child in a stack of `kind` whose children are aligned by `alignment`.
Qt::Alignment placement(Kind kind, Alignment alignment, const Node& child) {
    if (kind == Kind::VStack) {
        // Without an alignment flag the layout gives the child the whole width; with one the child
        // keeps its own width and is placed within the column.
        return fillsWidth(child) ? Qt::Alignment() : horizontal(alignment);
    }
    // A spacer must not be aligned either, so that it can take all the room offered.
    if (child.kind == Kind::Spacer) {
        return {};
    }
    switch (alignment) {
        case Alignment::Center: return Qt::AlignVCenter;
        case Alignment::Trailing: return Qt::AlignBottom;
        default: return Qt::AlignTop;  // leading, and the first baseline of same-sized texts
    }
}

// Reconciles the children views of a container with the children of a node: views are
// reused by identity (kind and id) at the same place or, failing that, by id anywhere;
// the rest are created. Returns the new list; views left over are deleted.
std::vector<View*> reconcile(const std::vector<View*>& old, const std::vector<Node>& nodes,
                             const RenderContext& context, QWidget* parent) {
    std::vector<View*> next;
    next.reserve(nodes.size());
    std::vector<bool> used(old.size(), false);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        View* view = nullptr;
        // Same place first: in an update that changes only values each view is found here, with no
        // search. A node without an id can be matched in no other way.
        if (i < old.size() && !used[i] && old[i]->matches(node)) {
            view = old[i];
            used[i] = true;
        } else if (!node.id.empty()) {
            // With ids, removing the first of A, B, C finds B and C again at their old places, and
            // only A is deleted. The used flags keep two nodes from sharing one view.
            for (std::size_t j = 0; j < old.size(); ++j) {
                if (!used[j] && old[j]->matches(node)) {
                    view = old[j];
                    used[j] = true;
                    break;
                }
            }
        }
        if (view != nullptr) {
            view->apply(node, context);
        } else {
            // makeView() applies the node itself, so a new view needs no second call.
            view = makeView(node, context, parent);
        }
        next.push_back(view);
    }
    // Deleting comes last: while the old views exist no new one can get the address of an old one,
    // so callers may compare the old and new lists by pointer. The old list may hold dead pointers
    // afterwards and must not be followed.
    for (std::size_t j = 0; j < old.size(); ++j) {
        if (!used[j]) {
            delete old[j]->widget();
        }
    }
    return next;
}

// Puts the views into `layout` in order, with the stretch and alignment each needs. The
// layout is refilled only when the list of views changed.
void arrange(QBoxLayout* layout, const std::vector<View*>& before, const std::vector<View*>& views,
             Kind kind, Alignment alignment, const std::vector<Node>& children) {
    // Compares addresses only, as before may name views that reconcile() has deleted. views and
    // children must have the same length and order, which reconcile() ensures.
    const bool same = before == views;
    if (!same) {
        ++structureChanges;
        while (QLayoutItem* item = layout->takeAt(0)) {
            // Deletes the layout's item, not the widget it holds. This also removes the stretch
            // that an earlier call put at the end.
            delete item;
        }
    }
    // Children keep their natural size along the stack; room to spare stays after them,
    // unless a spacer or a scroll view is there to take it.
    const bool flexible = std::any_of(children.begin(), children.end(), [](const Node& child) {
        return child.kind == Kind::Spacer || child.kind == Kind::ScrollView;
    });
    for (std::size_t i = 0; i < views.size(); ++i) {
        View* view = views[i];
        const Node& child = children[i];
        const Qt::Alignment flags = placement(kind, alignment, child);
        // Only spacers share out the spare room, in equal parts. A scroll view takes it through
        // its expanding size policy.
        const int stretch = child.kind == Kind::Spacer ? 1 : 0;
        if (!same) {
            layout->addWidget(view->widget(), stretch, flags);
            view->placedAlignment = flags;
        } else if (view->placedAlignment != flags) {
            // A change of alignment is made in place. The order on screen stays the same, so this
            // does not count as a change of structure.
            layout->setAlignment(view->widget(), flags);
            view->placedAlignment = flags;
        }
    }
    if (!same && !flexible) {
        // Two texts thus give three layout items, the last of them being empty room that keeps the
        // texts together at the start.
        layout->addStretch(1);
    }
}

QString accessibleText(const std::string& text) {
    // A text of spaces alone becomes empty and is skipped by the callers.
    return qt(text).trimmed();
}

// The texts of a line that holds texts alone (a symbol, a spacer or a dot between them), read
// as one phrase: "Humidity, 81 %". Empty when the line holds anything else.
QString linePhrase(const Node& line) {
    QStringList parts;
    for (const Node& child : line.children) {
        switch (child.kind) {
            case Kind::Text:
            case Kind::Label:
                if (const QString part = accessibleText(child.text); !part.isEmpty()) {
                    parts << part;
                }
                break;
            case Kind::Spacer:
            case Kind::Symbol:
            case Kind::Image:
            case Kind::Circle:
            case Kind::Divider:
                break;
            default:
                // A control or a nested stack needs to be reached by itself, so such a line is not
                // merged into one phrase.
                return {};
        }
    }
    // One text alone speaks for itself through its own view.
    if (parts.size() < 2) {
        return {};
    }
    QString phrase = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // Built up pair by pair: a, b, c becomes first "a, b" and then "a, b, c", so a translation
        // can change the separator. Both texts go in with a single arg() call, which leaves a
        // percent sign inside them untouched.
        phrase = QCoreApplication::translate("Accessibility", "%1, %2",
                                             "a label and its value, read as one phrase")
                     .arg(phrase, parts[i]);
    }
    return phrase;
}

// A digest of what stackSemantics reads of a node.
std::size_t semanticsKey(const Node& node) {
    // The result depends on the order of the values, so two children changing places gives another
    // key.
    const auto mix = [](std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U));
    };
    // The added 1 keeps the first background kind apart from having no background, which counts as
    // 0.
    std::size_t key = mix(static_cast<std::size_t>(node.kind) + 1,
                          node.background ? static_cast<std::size_t>(node.background->kind) + 1 : 0);
    for (const Node& child : node.children) {
        key = mix(key, static_cast<std::size_t>(child.kind));
        key = mix(key, std::hash<std::string>{}(child.text));
        // Hashes the address, not the points: a new series object changes the key and has its
        // description made again. Whatever else stackSemantics() comes to read must be mixed in
        // here, or its result will go stale.
        key = mix(key, std::hash<const Series*>{}(child.series.get()));
        if (child.kind == Kind::HStack) {
            key = mix(key, semanticsKey(child));  // a card's first line may be a row
        }
    }
    return key;
}

// What a stack is to a screen reader: a line of texts one label read as a phrase, a graph
// with its caption one chart, and a box drawn on its own background (a card, a notice, the
// settings) a group named by its first line.
Semantics stackSemantics(const Node& node) {
    const std::vector<Node>& children = node.children;
    // A row becomes a phrase or nothing; its background is not looked at.
    if (node.kind == Kind::HStack) {
        const QString phrase = linePhrase(node);
        return phrase.isEmpty() ? Semantics{} : Semantics{.role = QAccessible::StaticText, .name = phrase, .leaf = true};
    }
    // Tested before the background, so a graph with its caption is a chart even when it is drawn
    // as a card.
    if (children.size() == 2 && children[0].kind == Kind::Sparkline && children[0].series &&
        children[1].kind == Kind::Text) {
        return {.role = QAccessible::Chart,
                .name = accessibleText(children[1].text),
                .description = describeSeries(*children[0].series),
                .leaf = true};
    }
    if (node.background && node.background->kind == Background::Kind::RoundedRectangle && !children.empty()) {
        const Node& first = children.front();
        // A first line that is neither a text nor a row of texts leaves the group without a name.
        const QString title = first.kind == Kind::Text || first.kind == Kind::Label ? accessibleText(first.text)
                              : first.kind == Kind::HStack                          ? linePhrase(first)
                                                                                    : QString();
        return {.role = QAccessible::Grouping, .name = title};
    }
    return {};
}

void paintBackground(QWidget* widget, const std::optional<Background>& background, const RenderStyle& style) {
    if (!background) {
        return;
    }
    // Opens a painter on the widget, so this may be called only from its paintEvent().
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(widget->rect());
    // A material covers the whole rectangle with the window colour, without rounded corners.
    if (background->kind == Background::Kind::Material) {
        painter.fillRect(area, style.window());
        return;
    }
    QBrush brush(style.color(background->fill));
    // The gradient runs from the top left to the bottom right corner and replaces the plain brush.
    // Colours are looked up at painting time, so they follow the style in use.
    if (background->gradientEnd) {
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        gradient.setColorAt(0, style.color(background->fill));
        gradient.setColorAt(1, style.color(*background->gradientEnd));
        brush = QBrush(gradient);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(area, background->radius, background->radius);
}

class StackView : public ViewWidget, public View {
public:
    StackView(const Node& node, QWidget* parent) : ViewWidget(parent), View(node.kind, node.id) {
        // The direction is fixed here. That is enough, because a view is reused only for a node of
        // the same kind.
        layout_ = node.kind == Kind::HStack ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                            : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        // Kept for paintEvent(), which runs long after this call has returned, so the style must
        // live until the next apply() or the end of the view.
        style_ = &context.style;
        const int spacing = node.spacing ? static_cast<int>(std::lround(*node.spacing)) : kDefaultSpacing;
        if (layout_->spacing() != spacing) {
            layout_->setSpacing(spacing);
        }
        if (layout_->contentsMargins() != margins(node.padding)) {
            layout_->setContentsMargins(margins(node.padding));
        }
        if (background_ != node.background) {
            background_ = node.background;
            update();
        }
        // A default font set on this node holds for everything below it; otherwise the one from
        // above is passed on. The kind tells a spacer among the children which way to grow.
        const RenderContext inner{context.style, node.defaultFont ? node.defaultFont : context.defaultFont,
                                  node.kind, node.alignment};
        // A copy, because arrange() needs the list from before the line below replaces it.
        const std::vector<View*> before = children_;
        children_ = reconcile(children_, node.children, inner, this);
        arrange(layout_, before, children_, node.kind, node.alignment, node.children);
        // Worked out again only when what it is made from changed: most updates are ticks.
        if (const std::size_t key = semanticsKey(node); key != semanticsKey_) {
            semanticsKey_ = key;
            setSemantics(stackSemantics(node));
        }
        setVisible(!node.children.empty());  // an empty stack takes neither space nor spacing
        applyFrame(this, node.frame);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (style_ != nullptr) {
            paintBackground(this, background_, *style_);
        }
    }

private:
    QBoxLayout* layout_;
    std::vector<View*> children_;
    std::optional<Background> background_;
    const RenderStyle* style_ = nullptr;
    std::size_t semanticsKey_ = 0;
};

class ScrollView : public QScrollArea, public View {
public:
    ScrollView(const Node& node, QWidget* parent) : QScrollArea(parent), View(node.kind, node.id) {
        // Lets the area size its content to the viewport instead of leaving it at its size hint.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setAutoFillBackground(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Scrolling follows the focus as Tab moves through the controls; the area itself is no stop.
        setFocusPolicy(Qt::NoFocus);
        // A slim indicator instead of the widget style's full scroll bar.
        verticalScrollBar()->setStyleSheet(QStringLiteral(
            "QScrollBar:vertical { background: transparent; width: 9px; margin: 2px 2px 2px 0; }"
            "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 110);"
            " border-radius: 3px; min-height: 28px; }"
            "QScrollBar::handle:vertical:hover { background: rgba(128, 128, 128, 170); }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        std::vector<View*> old;
        if (content_ != nullptr) {
            old.push_back(content_);
        }
        // Made without a parent, as setWidget() adopts the content below. Only the first child's
        // view is shown, so the node should have at most one.
        const std::vector<View*> next = reconcile(old, node.children, context, nullptr);
        View* content = next.empty() ? nullptr : next.front();
        if (content != content_) {
            content_ = content;
            if (content_ != nullptr) {
                content_->widget()->setAutoFillBackground(false);
                setWidget(content_->widget());  // takes ownership
                // Content that was just put in has no width limit yet, and no resize may follow to
                // set one.
                pinWidth();
            }
        }
        const std::uint64_t reveal = node.control ? node.control->revealTop : 0;
        // The value works as a signal: a change scrolls to the top once, and while it stays the
        // same the user's scroll position is left alone. It starts at 0, as does a node without a
        // control.
        if (reveal != revealed_) {
            revealed_ = reveal;
            verticalScrollBar()->setValue(0);
        }
    }

protected:
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            // Comes before the base class handles the event, so that it sizes the content under
            // the new limit. The viewport also changes width when the scroll bar appears or goes.
            pinWidth();
        }
        return QScrollArea::viewportEvent(event);
    }

private:
    // The content is exactly as wide as what is visible of it: whatever it holds, it may
    // never grow sideways out of sight.
    void pinWidth() {
        if (content_ != nullptr && content_->widget()->maximumWidth() != viewport()->width()) {
            content_->widget()->setMaximumWidth(viewport()->width());
        }
    }

    View* content_ = nullptr;
    std::uint64_t revealed_ = 0;
};

// A title with an expand control; its content shows only while expanded. The expansion is
// either the node's bound value or held here, across rebuilds.
class DisclosureView : public ViewWidget, public View {
public:
    DisclosureView(const Node& node, QWidget* parent)
        : ViewWidget(parent), View(node.kind, node.id), header_(new Expander(this)), body_(new QWidget(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addWidget(header_, 0, Qt::AlignLeft);
        bodyLayout_ = new QVBoxLayout(body_);
        bodyLayout_->setContentsMargins(16, 0, 0, 0);
        bodyLayout_->setSpacing(kDefaultSpacing);
        layout->addWidget(body_);
        QObject::connect(header_, &QToolButton::clicked, this, [this] {
            // A bound disclosure does not open by itself: it asks for the opposite state and shows
            // it when the next apply() brings it. If there is no expand function, a click changes
            // nothing. An unbound one switches here and now.
            if (control_ && control_->expanded) {
                if (control_->expand) {
                    const auto expand = control_->expand;
                    expand(!*control_->expanded);
                }
            } else {
                expanded_ = !expanded_;
                showExpansion();
            }
        });
    }
    QWidget* widget() override { return this; }

    void apply(const Node& node, const RenderContext& context) override {
        control_ = node.control;
        header_->setTitle(qt(node.text));
        setFontIfChanged(header_, resolveFont(node, context));
        // Without a bound value expanded_ keeps what the user last chose, so an update does not
        // close the section.
        if (control_ && control_->expanded) {
            expanded_ = *control_->expanded;
        }
        const RenderContext inner{context.style, node.defaultFont ? node.defaultFont : context.defaultFont,
                                  Kind::VStack, Alignment::Leading};
        const std::vector<View*> before = children_;
        // Runs while collapsed as well, so hidden children stay current and keep their own state
        // until the body is shown again.
        children_ = reconcile(children_, node.children, inner, body_);
        arrange(bodyLayout_, before, children_, Kind::VStack, Alignment::Leading, node.children);
        showExpansion();
    }

private:
    void showExpansion() {
        header_->setExpanded(expanded_);
        body_->setVisible(expanded_);
    }

    Expander* header_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    std::vector<View*> children_;
    std::shared_ptr<Control> control_;
    bool expanded_ = false;
};

}  // namespace

// Meant to be compared with an earlier value. The size of the difference says nothing, as one
// update can raise the counter many times.
std::uint64_t structureRevision() {
    return structureChanges;
}

// The widget belongs to the given parent; with a null parent the caller has to place it under an
// owner. A new kind needs a case below, since view would otherwise still be null where it is used.
View* makeView(const Node& node, const RenderContext& context, QWidget* parent) {
    ++structureChanges;
    View* view = nullptr;
    switch (node.kind) {
        case Kind::VStack:
        case Kind::HStack: view = new StackView(node, parent); break;
        case Kind::ScrollView: view = new ScrollView(node, parent); break;
        case Kind::Disclosure: view = new DisclosureView(node, parent); break;
        case Kind::Text: view = new TextView(node, parent); break;
        case Kind::Symbol: view = new SymbolView(node, parent); break;
        case Kind::Image: view = new ImageView(node, parent); break;
        case Kind::Label: view = new LabelView(node, parent); break;
        case Kind::Spacer: view = new SpacerView(node, parent); break;
        case Kind::Divider: view = new DividerView(node, parent); break;
        case Kind::Circle: view = new CircleView(node, parent); break;
        case Kind::Button: view = new ButtonView(node, parent); break;
        case Kind::Picker: view = new PickerView(node, parent); break;
        case Kind::Toggle: view = new ToggleView(node, parent); break;
        case Kind::TextField: view = new TextFieldView(node, parent); break;
        case Kind::Sparkline: view = new SparklineView(node, parent); break;
    }
    if (!node.id.empty()) {
        view->widget()->setObjectName(qt(node.id));
    }
    // Called from here and not from the constructors, where the virtual call would not reach a
    // class derived further and its members might not be ready.
    view->apply(node, context);
    return view;
}

}  // namespace skerrow::panel
