// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QIcon>
#include <QPixmap>

namespace skerrow::panel {

// Images for icons named as in the icon theme, drawn in their own colours. The theme's icon
// is used where the theme has one; otherwise the copy built into the program, so the
// application's own icon is never blank, installed or not.
class IconImages {
public:
    // `size` logical pixels square at `devicePixelRatio`; a null pixmap only for a name that
    // neither the theme nor the program knows.
    static QPixmap pixmap(const std::string& name, int size, qreal devicePixelRatio);

    // The copy built into the program, at every size it carries; a null icon for other names.
    static QIcon bundled(const std::string& name);
};

}  // namespace skerrow::panel
