#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "model/status_title.hpp"

class QMenu;

namespace skerrow {

// The tray item: the title drawn as the icon, the tooltip, and a click that calls
// `activated` with the point where the click happened.
class TrayItem : public QObject {
public:
    struct Actions {
        std::function<void(const QPoint&)> activated;  // a click on the item
        std::function<void()> open;                    // "Open Skerrow" in the menu
        std::function<void()> quit;                    // "Quit Skerrow" in the menu
    };

    explicit TrayItem(Actions actions);
    ~TrayItem() override;
    TrayItem(const TrayItem&) = delete;
    TrayItem& operator=(const TrayItem&) = delete;

    // Shows the item; false when no tray exists yet.
    bool show();

    // Applies a title; does nothing when it is what the item shows already.
    void apply(const StatusTitle& title);
    [[nodiscard]] const StatusTitle& shown() const { return shown_; }

    // The icon's place on screen, when the tray tells it (empty otherwise).
    [[nodiscard]] QRect geometry() const;

    // The title drawn into a square icon of `size` logical pixels: as large as fits, on one
    // line or on two, light with a dark rim so it reads on light and dark panels; faded
    // when dimmed.
    static QImage draw(const std::string& title, bool dimmed, int size, qreal devicePixelRatio);
    static QIcon icon(const std::string& title, bool dimmed);

private:
    Actions actions_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    StatusTitle shown_;
    bool applied_ = false;
};

}  // namespace skerrow
