#pragma once

#include <QColor>
#include <QPixmap>
#include <string>

namespace skerrow::panel {

// Images for the panel's symbol names ("wind", "cloud.sun.fill", ...), tinted with one
// colour: the icon theme's symbolic icon under the matching freedesktop name when the
// theme has one, otherwise a glyph drawn here, so that no symbol is ever blank.
// Hierarchical rendering draws secondary layers of the drawn glyphs fainter.
class SymbolImages {
public:
    static QPixmap pixmap(const std::string& name, int size, const QColor& color, qreal devicePixelRatio,
                          bool hierarchical = false);

    // The drawn glyph alone, bypassing the icon theme.
    static QPixmap drawn(const std::string& name, int size, const QColor& color, qreal devicePixelRatio,
                         bool hierarchical = false);

    // The freedesktop icon names tried for a symbol, best first; empty when there are none.
    static QStringList themeNames(const std::string& name);
};

}  // namespace skerrow::panel
