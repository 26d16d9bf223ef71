// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/popup_placement.hpp"
#include "app/tray/title_icon.hpp"
#include "model/status_title.hpp"

class QMenu;
class QSystemTrayIcon;

namespace skerrow {

class StatusNotifierItem;

// The tray item: the title as a drawn icon, as a text label where the tray shows labels,
// and in the tooltip. It shows through a status notifier watcher whenever one is on the
// session bus, and otherwise, on X11, in a tray that docks icons (XEmbed); it moves to a
// watcher that appears later. Titles apply at most ten times a second, the last one always.
// Main thread only.
class TrayItem : public QObject {
public:
    struct Actions {
        std::function<void(std::optional<TrayAnchor>)> activated;  // a click, and where when known
        std::function<void()> open;                           // "Open Skerrow" in the menu
        std::function<void()> quit;                           // "Quit Skerrow" in the menu
    };

    // The widest title the label is likely to carry, so that it keeps its width.
    static constexpr const char* kLabelGuide = "100°F ·";
    static constexpr int kMinimumIntervalMs = 100;

    explicit TrayItem(Actions actions);
    ~TrayItem() override;
    TrayItem(const TrayItem&) = delete;
    TrayItem& operator=(const TrayItem&) = delete;

    // Starts looking for a tray; the item shows as soon as one exists.
    void start();
    // Whether a watcher took the item or a tray docked it.
    [[nodiscard]] bool visible() const;

    // Applies a title: at once when the last one applied long enough ago, otherwise at the
    // end of the interval. Does nothing when it is what the item shows already.
    void apply(const StatusTitle& title);
    [[nodiscard]] const StatusTitle& shown() const { return shown_; }

    // The icon's place on screen, when the tray tells it (empty otherwise).
    [[nodiscard]] QRect geometry() const;
    // Where the icon is, as well as is known: its rectangle when docked, else the last point
    // the host gave (a click, a menu opening). Nothing before the first.
    [[nodiscard]] std::optional<TrayAnchor> anchor() const;

    // A host's point in device pixels as a logical point on the screen holding it; nothing
    // for (0, 0), which hosts send when they do not know, and for points off every screen.
    static std::optional<QPoint> hostPoint(std::optional<QPoint> device);

    // The texts the item gives to trays: one line for a docked icon's tooltip, the
    // accessibility label ("Station temperature 22°C") and the tooltip, where only what Qt
    // would read as markup is escaped; over D-Bus, the title and the tooltip on two
    // lines, with angle brackets shown as ‹ ›. Control characters show as U+FFFD.
    static QString dockedToolTip(const StatusTitle& title);
    static QString busToolTip(const StatusTitle& title);
    // The icon's face for a title, in the desktop's text colour for plain text.
    static TrayFace face(const StatusTitle& title);

protected:
    // Redraws a plain text face in the new text colour when the desktop's palette changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void flush();
    void keepLooking();
    void lookForTray();
    void showDocked();
    void drawDocked();
    void setVisible(bool visible);

    Actions actions_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<StatusNotifierItem> bus_;
    std::unique_ptr<QSystemTrayIcon> docked_;
    QTimer look_;
    QTimer pending_;
    QElapsedTimer lastApplied_;
    QElapsedTimer lastActivate_;
    std::optional<QPoint> lastPoint_;  // logical
    StatusTitle wanted_;
    StatusTitle shown_;
    bool applied_ = false;
    bool visible_ = false;
};

}  // namespace skerrow
