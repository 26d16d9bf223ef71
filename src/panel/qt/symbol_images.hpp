// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QColor>
#include <QPixmap>

namespace skerrow::panel {

// Images for the panel's symbol names ("wind", "cloud.sun.fill", ...), tinted with one
// colour. Every symbol is drawn here, in one line weight, filled where its name says so;
// none comes from the icon theme: themes have no icon of the same meaning for some of them
// (an antenna, a sensor, a bolt), and a theme's icons beside drawn ones would give one panel
// two styles. Hierarchical rendering draws a symbol's secondary layer fainter. A name
// without a glyph draws a dot, so no symbol is ever blank.
class SymbolImages {
public:
    static QPixmap pixmap(const std::string& name, int size, const QColor& color,
                          qreal devicePixelRatio, bool hierarchical = false);

    // Whether `name` has a glyph of its own.
    static bool has(const std::string& name);
};

}  // namespace skerrow::panel
