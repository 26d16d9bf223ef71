// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "panel/view.hpp"

namespace skerrow::panel {

// The fixed mapping from the panel's style names to Qt fonts and colours. Colours follow
// the palette: named colours take their light or dark variant, and the primary, secondary
// and tertiary foregrounds are the palette's text colour at decreasing strength.
class RenderStyle {
public:
    // Colours from `palette`; fonts in the family of `desktopFont`, at the panel's own sizes.
    RenderStyle(const QPalette& palette, const QFont& desktopFont);

    [[nodiscard]] QFont font(const Font& font) const;
    // The font of controls and texts that name none: the desktop's family at the panel's size.
    [[nodiscard]] QFont defaultFont() const { return base_; }
    [[nodiscard]] QColor color(const Color& color) const;
    [[nodiscard]] QColor window() const { return palette_.color(QPalette::Window); }
    [[nodiscard]] bool dark() const { return dark_; }
    [[nodiscard]] const QPalette& palette() const { return palette_; }

    static constexpr int kBodyPixelSize = 13;

    // Pixel size of a text style.
    static int pixelSize(TextStyle style);

private:
    QPalette palette_;
    bool dark_;
    QFont base_;
    QString rounded_;
    QString monospaced_;
};

}  // namespace skerrow::panel
