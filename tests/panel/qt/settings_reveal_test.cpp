// SPDX-License-Identifier: GPL-3.0-or-later
// The gear opens Settings in view, wherever the content was scrolled to.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "panel/qt/panel_renderer.hpp"

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

TEST_F(PanelTest, GearBringsSettingsIntoViewFromAScrolledContent) {
    QWidget host;
    host.setFixedSize(390, 650);
    PanelRenderer renderer(&host);
    observe("ST-00000001");
    renderer.render(panel.body());
    host.show();
    QApplication::processEvents();
    auto* scroll = host.findChild<QScrollArea*>(QStringLiteral("content"));
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ASSERT_GT(scroll->verticalScrollBar()->value(), 0);

    const Node body = panel.body();
    find(body, [](const Node& n) { return n.symbol == "gearshape"; })->control->action();
    renderer.render(panel.body());
    QApplication::processEvents();
    EXPECT_TRUE(model->showSettings());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);

    // A rebuild for a tick leaves the scroll position to the user.
    scroll->verticalScrollBar()->setValue(40);
    renderer.render(panel.body());
    QApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 40);
}

}  // namespace
}  // namespace skerrow::panel::test
