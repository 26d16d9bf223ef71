// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/symbol_images.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include "panel_fixture.hpp"

namespace skerrow::panel::test {
namespace {

// Whether the symbol, drawn 100 pixels square, covers the point (in the unit square).
bool paints(const std::string& symbol, QPointF point) {
    const QImage image = SymbolImages::pixmap(symbol, 100, Qt::black, 1.0).toImage();
    return image.pixelColor((point * 100).toPoint()).alpha() > 128;
}

TEST(SymbolImages, OverlappingPartsMakeOneShape) {
    const struct {
        const char* name;
        const char* symbol;
        QPointF point;
        bool painted;
    } cases[] = {
        {.name = "no hole where the filled cloud's parts overlap",
         .symbol = "cloud.sun.fill",
         .point = {0.3, 0.68},
         .painted = true},
        {.name = "no bump's arc inside the cloud",
         .symbol = "cloud.rain",
         .point = {0.355, 0.512},
         .painted = false},
        {.name = "no base's edge inside the cloud's bump",
         .symbol = "cloud.rain",
         .point = {0.355, 0.33},
         .painted = false},
        {.name = "the cloud's outline itself",
         .symbol = "cloud.rain",
         .point = {0.12, 0.45},
         .painted = true},
        {.name = "no tube's end inside the bulb",
         .symbol = "thermometer.medium",
         .point = {0.42, 0.66},
         .painted = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paints(c.symbol, c.point), c.painted);
    }
}

// Every symbol the panel names has a glyph of its own, not the dot of an unknown name.
TEST_F(PanelTest, EverySymbolOfThePanelIsDrawn) {
    std::set<std::string> symbols;
    const auto collect = [&] {
        find(panel.body(), [&](const Node& node) {
            if (!node.symbol.empty()) {
                symbols.insert(node.symbol);
            }
            return false;
        });
    };
    collect();  // listening
    observe("ST-00000001");
    wind("ST-00000001", 2);
    ingest(R"({"type":"evt_strike","serial_number":"ST-00000001","evt":[1699999500,12,3000]})");
    collect();
    EXPECT_GE(symbols.size(), 9U);  // the header's mark is the application's icon, not a symbol
    for (const std::string& symbol : symbols) {
        EXPECT_TRUE(SymbolImages::has(symbol)) << symbol;
    }
}

}  // namespace
}  // namespace skerrow::panel::test
