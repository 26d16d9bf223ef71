// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

namespace skerrow {

// What the tray icon shows.
struct TrayFace {
    enum class Style { Badge, PlainText };

    std::string title;         // "22°C", "22°C ·" when stale, "—°" without a reading
    bool stale = false;
    bool error = false;        // the listener could not start: a warning mark, not the title
    Style style = Style::Badge;
    QColor text = Qt::black;   // plain text only: the panel's text colour
};

// The tray title drawn as an icon, legible from 16 pixels up.
//
// The digits stand the slot's full usable height (10 of 16 pixels, 14 of 22) and are
// condensed where they must be to fit; the unit, then the degree sign, is left out where it
// would make them shorter (the label and the tooltip carry them), so three characters such
// as "100" and "−12" keep tall digits. A minus sign is drawn as U+2212.
//
// Badge: white digits on a badge that fills the square, a mid blue that stands 3:1 from both
// light (#f0f0f0) and dark (#202020) panels and 4.5:1 from the digits. Stale: an outlined
// badge (a mid grey rim round a dark grey fill), so it differs in shape as well as colour.
// Error: a "!" on a red badge. Plain text: the digits alone in the panel's text colour; a
// dotted line under them when stale, a "!" on error.
class TitleIcon {
public:
    // Pixel sizes offered to trays that scale an icon themselves: 16 to 64 at 1x and 2x.
    static constexpr int kPixelSizes[] = {16, 22, 24, 32, 44, 48, 64, 128};

    // The icon for `face` in a square of `size` logical pixels at `devicePixelRatio`, with
    // the text chosen for a square of `textSize` (0: `size`). Trays that scale a large image
    // down to their slot show the unit only if the image chose its text for that slot.
    static QImage draw(const TrayFace& face, int size, qreal devicePixelRatio, int textSize = 0);
    // Images for trays that pick a size and scale it: every size with the text for 32 pixels,
    // the largest slot panels commonly give.
    static constexpr int kScaledTextSize = 32;

    // The text drawn for a title in a square of `size` pixels.
    static QString drawnText(const std::string& title, int size);
    // The height of two digits in a square of `size` pixels.
    static int digitHeight(int size);

    // The badge colours, for tests and screenshots.
    static QColor liveBadge();
    static QColor staleRim();
    static QColor staleFill();
    static QColor errorBadge();
};

}  // namespace skerrow
