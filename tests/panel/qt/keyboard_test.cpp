// SPDX-License-Identifier: GPL-3.0-or-later
// The panel from the keyboard, with key events delivered through the window system's path.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

#include "panel/qt/panel_renderer.hpp"

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

using ::testing::ElementsAreArray;

// A popup window like the one that hosts the panel: Escape closes it.
class PanelKeyboard : public PanelTest {
protected:
    PanelKeyboard() {
        host.setFixedSize(390, 650);
        model->setShowSettings(true);
        observe("ST-00000001");
        observe("ST-00000002");
        renderer.render(panel.body());
        host.show();
        host.activateWindow();
        QApplication::processEvents();
    }

    void key(Qt::Key key) {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick((target != nullptr ? target : &host)->windowHandle(), key);
        QApplication::processEvents();
    }

    // What the focused widget is: a control's text, or its kind.
    static std::string focused() {
        const QWidget* widget = QApplication::focusWidget();
        if (widget == nullptr) {
            return "(none)";
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            return button->text().isEmpty() ? "symbol " + button->accessibleName().toStdString()
                                            : button->text().toStdString();
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            return "menu " + combo->currentText().toStdString();
        }
        return widget->metaObject()->className();
    }

    QWidget host{nullptr, Qt::Popup | Qt::FramelessWindowHint};
    PanelRenderer renderer{&host};
};

TEST_F(PanelKeyboard, TabMovesBetweenTheControlsAlone) {
    // Both groups open, so their selectable values are on screen too.
    for (const char* group : {"device-diagnostics", "all-received-data"}) {
        host.findChild<QWidget*>(QString::fromLatin1(group))->findChild<QToolButton*>()->click();
    }
    QApplication::processEvents();
    std::vector<std::string> stops;
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        if (!stops.empty() && focused() == stops.front()) {
            break;
        }
        stops.push_back(focused());
    }
    // A segmented control is one stop, at its chosen segment.
    const std::vector<std::string> expected{
        "symbol Settings", "Fahrenheit · °F", "menu Imperial (mph, in)", "menu mph", "menu inHg",
        "menu in", "menu mi", "22°", "QLineEdit", "Feels-like in the tray title", "menu Badge",
        "Launch at login",
        // the Alerts group
        "Lightning nearby", "menu 6 mi", "Rain starts", "Station silent or back", "Station battery low",
        "Frost (32 °F or below)", "Heat (heat index 104 °F or above)", "menu Off", "menu Off", "All stations",
        "menu Automatic", "Device && hub diagnostics", "All received data", "Quit"};
    EXPECT_THAT(stops, ElementsAreArray(expected));

    // With no stop of its own, the content still scrolls from the keyboard.
    auto* scroll = host.findChild<QScrollArea*>(QStringLiteral("content"));
    while (focused() != "Device && hub diagnostics") {
        key(Qt::Key_Tab);
    }
    const int top = scroll->verticalScrollBar()->value();
    key(Qt::Key_PageDown);
    EXPECT_GT(scroll->verticalScrollBar()->value(), top);

    // Arrows move the choice within the segmented control.
    while (focused() != "Fahrenheit · °F") {
        key(Qt::Key_Tab);
    }
    key(Qt::Key_Right);
    EXPECT_FALSE(model->fahrenheit());
    EXPECT_EQ(focused(), "Celsius · °C");
}

TEST_F(PanelKeyboard, EscapeClosesAnOpenPickerBeforeThePanel) {
    auto* picker = host.findChild<QWidget*>(QStringLiteral("station"))->findChild<QComboBox*>();
    picker->setFocus();
    picker->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(picker->view()->isVisible());

    key(Qt::Key_Escape);
    EXPECT_FALSE(picker->view()->isVisible());
    EXPECT_TRUE(host.isVisible());

    // A value's context menu, open in its own event loop.
    QWidget* value = nullptr;
    for (QWidget* widget : host.findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::ClickFocus && widget->isVisible()) {
            value = widget;
        }
    }
    ASSERT_NE(value, nullptr);
    bool menuWasOpen = false;
    QTimer::singleShot(0, [&] {
        menuWasOpen = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        key(Qt::Key_Escape);
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                value->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(value, &menuEvent);
    EXPECT_TRUE(menuWasOpen);
    EXPECT_TRUE(host.isVisible());

    key(Qt::Key_Escape);
    EXPECT_FALSE(host.isVisible());
}

}  // namespace
}  // namespace skerrow::panel::test
