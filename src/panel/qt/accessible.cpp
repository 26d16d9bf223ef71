// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/accessible.hpp"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "panel/qt/choices.hpp"
#include "panel/qt/plain_text.hpp"
#include "panel/qt/views.hpp"

namespace skerrow::panel {

namespace {

// The widget as the panel's type, or null once that part of it is destroyed: Qt may still
// ask its interface about it while its QWidget part is being destroyed.
template <typename Type>
const Type* as(const QWidget* widget) {
    return dynamic_cast<const Type*>(widget);
}

// Views that only decorate what a text beside them says.
bool decorative(const QWidget* widget) {
    const auto* view = dynamic_cast<const View*>(widget);
    if (view == nullptr) {
        return false;
    }
    switch (view->kind()) {
        case Kind::Spacer:
        case Kind::Divider:
        case Kind::Circle:
        case Kind::Symbol:
        case Kind::Image:
            return true;
        default:
            return false;
    }
}

// A description set for the widget; never its tooltip, which Qt would offer instead, and
// which the panel's widgets give as escaped markup of a text their name already holds.
QString ownDescription(const QWidget* widget) {
    return widget->accessibleDescription();
}

// A view: the role, name and description of its semantics, and of its children, in the order
// they are shown, those that say something of their own.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    [[nodiscard]] QAccessible::Role role() const override {
        const QAccessible::Role role = semantics().role;
        return role != QAccessible::NoRole ? role : QAccessibleWidget::role();
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        const Semantics& semantics = this->semantics();
        if (type == QAccessible::Name && !semantics.name.isEmpty()) {
            return semantics.name;
        }
        if (type == QAccessible::Description) {
            return !semantics.description.isEmpty() ? semantics.description : ownDescription(widget());
        }
        return QAccessibleWidget::text(type);
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> list = children();
        return index >= 0 && index < static_cast<int>(list.size())
                   ? QAccessible::queryAccessibleInterface(list[static_cast<std::size_t>(index)])
                   : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const std::vector<QWidget*> list = children();
        const auto found = std::find(list.begin(), list.end(), child->object());
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* widget : children()) {
            QAccessibleInterface* child = QAccessible::queryAccessibleInterface(widget);
            if (child != nullptr && child->rect().contains(x, y)) {
                return child;
            }
        }
        return nullptr;
    }

private:
    [[nodiscard]] const Semantics& semantics() const {
        static const Semantics none;
        const View* view = as<View>(widget());
        return view != nullptr ? view->semantics() : none;
    }

    [[nodiscard]] std::vector<QWidget*> children() const {
        std::vector<QWidget*> list;
        const View* view = as<View>(widget());
        if (view == nullptr || view->semantics().leaf) {
            return list;
        }
        for (QWidget* child : visualChildren(widget())) {
            if (!decorative(child) && view->announces(child)) {
                list.push_back(child);
            }
        }
        return list;
    }
};

// A text: a label whose name is the whole text.
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(PlainText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (const auto* text = as<PlainText>(widget()); text != nullptr && type == QAccessible::Name) {
            return text->text();
        }
        if (type == QAccessible::Description) {
            return ownDescription(widget());
        }
        return QAccessibleWidget::text(type);
    }
};

// A button that is pressed by the accessibility action as by a click.
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<QAbstractButton*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

protected:
    [[nodiscard]] const QAbstractButton* button() const { return static_cast<const QAbstractButton*>(widget()); }
};

// A segment: a radio button, checked while it is the chosen one.
class SegmentAccessible : public PressableAccessible {
public:
    explicit SegmentAccessible(Segment* segment) : PressableAccessible(segment, QAccessible::RadioButton) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (const auto* segment = as<Segment>(widget()); segment != nullptr && type == QAccessible::Name) {
            return segment->title();
        }
        if (type == QAccessible::Description) {
            return ownDescription(widget());
        }
        return QAccessibleWidget::text(type);
    }
};

// A disclosure group's title: a button, expandable, expanded or collapsed.
class ExpanderAccessible : public PressableAccessible {
public:
    explicit ExpanderAccessible(Expander* expander) : PressableAccessible(expander, QAccessible::Button) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* expander = as<Expander>(widget());
        const bool expanded = expander != nullptr && expander->expanded();
        state.expandable = true;
        state.expanded = expanded;
        state.collapsed = !expanded;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (const auto* expander = as<Expander>(widget()); expander != nullptr && type == QAccessible::Name) {
            return expander->title();
        }
        if (type == QAccessible::Description) {
            return ownDescription(widget());
        }
        return QAccessibleWidget::text(type);
    }
};

// Qt asks with the class name of each class of the object, most derived first. Its own
// factory answers for the plain widget classes (QWidget, QToolButton) before this one is
// asked, so the panel's widgets carry class names of their own.
QAccessibleInterface* panelInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    const auto is = [&](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    if (is(ViewWidget::staticMetaObject)) {
        // Not a view while it is being built or destroyed: then Qt's plain interface serves.
        return as<View>(widget) != nullptr ? new ViewAccessible(widget) : nullptr;
    }
    if (is(PlainText::staticMetaObject)) {
        return new TextAccessible(static_cast<PlainText*>(widget));
    }
    if (is(Segment::staticMetaObject)) {
        return new SegmentAccessible(static_cast<Segment*>(widget));
    }
    if (is(Expander::staticMetaObject)) {
        return new ExpanderAccessible(static_cast<Expander*>(widget));
    }
    return nullptr;
}

// Where in the graph's time an index lies, in words.
QString partOf(std::size_t index, std::size_t count) {
    const double at = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
    if (at < 1.0 / 3) {
        return QCoreApplication::translate("Accessibility", "near the start");
    }
    if (at > 2.0 / 3) {
        return QCoreApplication::translate("Accessibility", "near the end");
    }
    return QCoreApplication::translate("Accessibility", "in the middle");
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(panelInterface);  // Qt keeps one entry however often it is given
}

QString describeSeries(const Series& series) {
    const auto& points = series.points;
    if (points.size() < 2) {
        return {};
    }
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    const double range = high->second - low->second;
    if (!(range > 1e-9 * std::max(1.0, std::fabs(high->second)))) {
        return QCoreApplication::translate("Accessibility", "Steady.");
    }
    const double change = (points.back().second - points.front().second) / range;
    const QString course =
        change > 0.25    ? QCoreApplication::translate("Accessibility", "Rising")
        : change < -0.25 ? QCoreApplication::translate("Accessibility", "Falling")
                         : QCoreApplication::translate("Accessibility", "Little change overall");
    const auto where = [&](auto it) { return partOf(static_cast<std::size_t>(it - points.begin()), points.size()); };
    return QCoreApplication::translate("Accessibility", "%1; lowest %2, highest %3.",
                                       "a graph's course; where in its time its lowest and highest values lie")
        .arg(course, where(low), where(high));
}

}  // namespace skerrow::panel
