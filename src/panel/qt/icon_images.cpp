// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/qt/icon_images.hpp"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace skerrow::panel {

QIcon IconImages::bundled(const std::string& name) {
    // The built-in copies lie at :/skerrow/icons/<size>x<size>/<name>.png, one per size drawn.
    static QHash<QString, QIcon> cache;
    const QString key = QString::fromStdString(name);
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    QIcon icon;
    const QDir root(QStringLiteral(":/skerrow/icons"));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = root.filePath(folder + QLatin1Char('/') + key + QStringLiteral(".png"));
        if (QFileInfo::exists(file)) {
            icon.addFile(file);
        }
    }
    cache.insert(key, icon);
    return icon;
}

QPixmap IconImages::pixmap(const std::string& name, int size, qreal devicePixelRatio) {
    const QIcon fallback = bundled(name);
    const QIcon themed = QIcon::fromTheme(QString::fromStdString(name));
    // A theme may list the name yet give nothing drawable here (only a vector image and no
    // engine to read it), so an empty result falls back to the built-in copy.
    if (!themed.isNull()) {
        const QPixmap image = themed.pixmap(QSize(size, size), devicePixelRatio);
        if (!image.isNull()) {
            return image;
        }
    }
    return fallback.isNull() ? QPixmap() : fallback.pixmap(QSize(size, size), devicePixelRatio);
}

}  // namespace skerrow::panel
