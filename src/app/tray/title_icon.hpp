#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace skerrow {

// The tray title drawn as an icon: white bold digits on a filled rounded badge, so it reads
// on light and dark panels alike. Live readings sit on a dark blue badge, stale ones on a
// dark grey one, both at full contrast. One line, as large as the square allows; where the
// whole title ("22°C") would be too small, the unit is left out ("22°"): the label and the
// tooltip still carry it. A stale mark (" ·") is not drawn: the grey badge says it.
class TitleIcon {
public:
    // Pixel sizes offered to trays that scale an icon themselves: 16 to 64 at 1x and 2x.
    static constexpr int kPixelSizes[] = {16, 22, 24, 32, 44, 48, 64, 128};

    // The icon for `title` in a square of `size` logical pixels at `devicePixelRatio`, with
    // the text chosen for a square of `textSize` (0: `size`). Trays that scale a large image
    // down to their slot show the unit only if the image chose its text for that slot.
    static QImage draw(const std::string& title, bool stale, int size, qreal devicePixelRatio, int textSize = 0);
    // Images for trays that pick a size and scale it: every size with the text for 32 pixels,
    // the largest slot panels commonly give.
    static constexpr int kScaledTextSize = 32;

    // The text drawn for a title of that size: the title without the stale mark, and
    // without the unit when that makes it larger.
    static QString drawnText(const std::string& title, int size);
};

}  // namespace skerrow
