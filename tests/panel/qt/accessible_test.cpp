// SPDX-License-Identifier: GPL-3.0-or-later
// What the rendered panel tells assistive technology through Qt's accessibility interfaces.
// (The same read over the real accessibility bus: tests/app/accessibility_test.py.)
#include <QAccessible>
#include <QApplication>
#include <QToolButton>

#include <gmock/gmock.h>

#include "panel/qt/accessible.hpp"
#include "panel/qt/panel_renderer.hpp"

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

using ::testing::ElementsAre;

// Checks the wording of series descriptions and the tree of accessible objects that a rendered
// panel exposes. The first test calls describeSeries directly. The others render a node tree into
// a shown host widget through one PanelRenderer and walk the QAccessibleInterface objects from its
// root. Interfaces fetched after the first render are read again after a later one, so these tests
// also depend on the renderer updating its widgets in place.
TEST(SeriesDescription, TellsTheCourseAndWhereTheExtremesLie) {
    struct Case {
        const char* name;
        std::vector<double> values;
        const char* expected;
    };
    // In the peak case the values end 0.2 above their start within a range of 8, so the net change
    // reads as little; the 9s at indexes 2 and 3 of 6 are the middle. A single point has no course
    // and gives an empty text.
    const Case cases[] = {
        {.name = "rising", .values = {1, 2, 3, 4, 5, 6}, .expected = "Rising; lowest near the start, highest near the end."},
        {.name = "falling", .values = {6, 5, 4, 3, 2, 1}, .expected = "Falling; lowest near the end, highest near the start."},
        {.name = "a peak", .values = {1, 2, 9, 9, 2, 1.2}, .expected = "Little change overall; lowest near the start, highest in the middle."},
        {.name = "flat", .values = {3, 3, 3}, .expected = "Steady."},
        {.name = "one point", .values = {3}, .expected = ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Series series;
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            series.points.emplace_back(60.0 * static_cast<double>(i), row.values[i]);
        }
        EXPECT_EQ(describeSeries(series).toStdString(), row.expected);
    }
}

class PanelAccessibility : public PanelTest {
protected:
    PanelAccessibility() {
        host.setFixedSize(390, 650);
        host.show();
    }

    // Pending events are handled before the root is queried, so that work posted during the render
    // is done when the tree is read.
    QAccessibleInterface* render(const Node& tree) {
        renderer.render(tree);
        QApplication::processEvents();
        return QAccessible::queryAccessibleInterface(renderer.root());
    }

    // Every object below `node`, depth first, as "role name".
    static std::vector<std::string> outline(QAccessibleInterface* node) {
        std::vector<std::string> out;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            out.push_back(roleName(child->role()) + " " + child->text(QAccessible::Name).toStdString());
            // Each level of recursion puts two more spaces in front, so an object's depth can be
            // read from its line.
            for (std::string& below : outline(child)) {
                out.push_back("  " + below);
            }
        }
        return out;
    }

    static std::string roleName(QAccessible::Role role) {
        switch (role) {
            case QAccessible::StaticText: return "label";
            case QAccessible::Grouping: return "group";
            case QAccessible::Chart: return "chart";
            case QAccessible::RadioButton: return "radio";
            case QAccessible::Button: return "button";
            case QAccessible::Client: return "filler";
            default: return std::to_string(static_cast<int>(role));
        }
    }

    // Declared before the renderer, which takes its address and is destroyed first.
    QWidget host;
    PanelRenderer renderer{&host};
};

TEST_F(PanelAccessibility, RowsArePhrasesCardsNamedGroupsAndGraphsDescribedCharts) {
    Series series;
    // Five points 600 s apart cover 40 minutes, the span in the caption, and climb from 10 to 14,
    // hence the Rising expected below.
    for (int i = 0; i < 5; ++i) {
        series.points.emplace_back(600.0 * i, 10.0 + i);
    }
    QAccessibleInterface* root = render(WeatherPanel::card(
        "AIR", "thermometer.medium",
        nodes(WeatherPanel::row("Humidity", "81 %"), WeatherPanel::row("Hub", ""),
              vstack(Alignment::Leading, 2, nodes(sparkline(series), text("Temperature · 2:05 PM – 2:45 PM"))))));
    EXPECT_EQ(root->role(), QAccessible::Grouping);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("AIR"));
    // The card's symbol is decoration; a row's parts are not read on their own.
    EXPECT_THAT(outline(root), ElementsAre("label AIR", "label Humidity, 81 %", "label Hub, —",
                                           "chart Temperature · 2:05 PM – 2:45 PM"));
    // Child 3 follows the title and the two rows. The caption became the chart's name, so it has
    // no label of its own.
    EXPECT_EQ(root->child(3)->text(QAccessible::Description),
              QStringLiteral("Rising; lowest near the start, highest near the end."));

    // A new value renames the row in place.
    render(WeatherPanel::card("AIR", "thermometer.medium", nodes(WeatherPanel::row("Humidity", "82 %"))));
    // root comes from the first render, so this holds only if the card's widget was kept. Child 1
    // is the first row, after the title.
    EXPECT_EQ(root->child(1)->text(QAccessible::Name), QStringLiteral("Humidity, 82 %"));
}

TEST_F(PanelAccessibility, SegmentsAreRadioButtonsInANamedGroupAndDisclosureTitlesExpand) {
    model->setShowSettings(true);
    observe("ST-00000001");
    QAccessibleInterface* root = render(panel.body());
    QAccessibleInterface* temperature = nullptr;
    QAccessibleInterface* diagnostics = nullptr;
    std::vector<QAccessibleInterface*> pending{root};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        const QString name = node->text(QAccessible::Name);
        if (node->role() == QAccessible::Grouping && name == QStringLiteral("Temperature")) {
            temperature = node;
        }
        // The accessible name has a single ampersand, where the button's own text doubles it so
        // that Qt does not take it for a mnemonic.
        if (node->role() == QAccessible::Button && name == QStringLiteral("Device & hub diagnostics")) {
            diagnostics = node;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            pending.push_back(node->child(i));
        }
    }
    ASSERT_NE(temperature, nullptr);
    EXPECT_THAT(outline(temperature),
                ElementsAre("filler ", "  radio Fahrenheit · °F", "  radio Celsius · °C"));
    QAccessibleInterface* fahrenheit = temperature->child(0)->child(0);
    QAccessibleInterface* celsius = temperature->child(0)->child(1);
    EXPECT_TRUE(fahrenheit->state().checked);
    EXPECT_FALSE(celsius->state().checked);
    celsius->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press changes the model; rendering a fresh body carries the choice back to the buttons,
    // whose earlier interfaces are read again.
    render(panel.body());
    EXPECT_FALSE(model->fahrenheit());
    EXPECT_TRUE(celsius->state().checked);
    EXPECT_FALSE(fahrenheit->state().checked);

    ASSERT_NE(diagnostics, nullptr);
    EXPECT_TRUE(diagnostics->state().expandable);
    EXPECT_TRUE(diagnostics->state().collapsed);
    // No render follows: the title has to change its own state on the press.
    diagnostics->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(diagnostics->state().expanded);
    EXPECT_FALSE(diagnostics->state().collapsed);
}

}  // namespace
}  // namespace skerrow::panel::test
