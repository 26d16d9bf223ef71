// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wayland/layer_shell_popup.hpp"

#include <QtWaylandClient/QWaylandClientExtensionTemplate>
#include <functional>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "qwayland-wlr-layer-shell-unstable-v1.h"

namespace skerrow::wayland {

// The compositor's layer shell, bound from the registry Qt keeps.
class LayerShell : public QWaylandClientExtensionTemplate<LayerShell>,
                   public QtWayland::zwlr_layer_shell_v1 {
public:
    LayerShell() : QWaylandClientExtensionTemplate<LayerShell>(kVersion) {
        initialize();  // binds now if the compositor announced the global
    }
    ~LayerShell() override {
        if (isInitialized() && zwlr_layer_shell_v1::version() >= 3) {
            destroy();
        }
    }
    LayerShell(const LayerShell&) = delete;
    LayerShell& operator=(const LayerShell&) = delete;

    static constexpr int kVersion = 4;
};

// The layer role of one wl_surface, for as long as Qt keeps that surface.
class LayerSurface : public QtWayland::zwlr_layer_surface_v1 {
public:
    LayerSurface(::zwlr_layer_surface_v1* object, std::function<void()> closed)
        : QtWayland::zwlr_layer_surface_v1(object), closed_(std::move(closed)) {}
    ~LayerSurface() override { destroy(); }
    LayerSurface(const LayerSurface&) = delete;
    LayerSurface& operator=(const LayerSurface&) = delete;

protected:
    void zwlr_layer_surface_v1_configure(uint32_t serial, uint32_t /*width*/,
                                         uint32_t /*height*/) override {
        // The size asked for is the window's fixed size; the compositor only confirms it.
        ack_configure(serial);
    }
    void zwlr_layer_surface_v1_closed() override { closed_(); }

private:
    std::function<void()> closed_;
};

// Follows the wl_surface of one window, which Qt makes with the platform window and may
// make anew when the window is shown again; its platform window says so by signals.
class SurfaceWatch : public QObject {
    Q_OBJECT
public:
    SurfaceWatch(std::function<void()> created, std::function<void()> going, QObject* parent)
        : QObject(parent), created_(std::move(created)), going_(std::move(going)) {}

public Q_SLOTS:
    void surfaceCreated() { created_(); }
    void surfaceGoing() { going_(); }

private:
    std::function<void()> created_;
    std::function<void()> going_;
};

namespace {

QPlatformNativeInterface* native() {
    return QGuiApplication::platformNativeInterface();
}

}  // namespace

std::unique_ptr<LayerShellPopup> LayerShellPopup::attach(QWidget* popup) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        native() == nullptr) {
        return nullptr;
    }
    auto shell = std::make_shared<LayerShell>();
    if (!shell->isActive()) {
        return nullptr;
    }
    std::unique_ptr<LayerShellPopup> result(new LayerShellPopup(popup, std::move(shell)));
    return result->following_ ? std::move(result) : nullptr;
}

LayerShellPopup::LayerShellPopup(QWidget* popup, std::shared_ptr<LayerShell> shell)
    : popup_(popup), shell_(std::move(shell)) {
    // Read when Qt sets up each surface, for windows with the hint only.
    qputenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1");
    popup->setWindowFlag(Qt::BypassWindowManagerHint, true);
    popup->createWinId();
    auto* platformWindow = dynamic_cast<QObject*>(popup->windowHandle()->handle());
    auto* watch =
        new SurfaceWatch([this] { mapLayerSurface(); }, [this] { surface_.reset(); }, this);
    // Direct: the role must be given before Qt goes on to draw into the new surface, and the
    // role object must go before the surface it belongs to.
    const bool connected = platformWindow != nullptr &&
                           connect(platformWindow, SIGNAL(wlSurfaceCreated()), watch,
                                   SLOT(surfaceCreated()), Qt::DirectConnection) &&
                           connect(platformWindow, SIGNAL(wlSurfaceDestroyed()), watch,
                                   SLOT(surfaceGoing()), Qt::DirectConnection);
    if (!connected) {
        // Another Qt than the one this was made for: leave the window to the shell.
        popup->setWindowFlag(Qt::BypassWindowManagerHint, false);
        return;
    }
    following_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool LayerShellPopup::eventFilter(QObject* watched, QEvent* event) {
    // A widget's Show event comes after its window is made and before it is shown, which is
    // when Qt gives the window's surface its role.
    if (event->type() != QEvent::Show || !watched->isWidgetType() || !popup_) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* child = widget->isWindow() ? widget->windowHandle() : nullptr;
    QWindow* host = popup_->windowHandle();
    if (child == nullptr || host == nullptr || child == host || child->parent() == host) {
        return false;
    }
    // Up the chain of windows it opens from (a submenu from a menu, already made a child).
    const auto next = [](QWindow* w) {
        return w->transientParent() != nullptr ? w->transientParent() : w->parent();
    };
    for (QWindow* owner = next(child); owner != nullptr; owner = next(owner)) {
        if (owner == host) {
            // Its place was worked out in the popup's global coordinates; as a child it is
            // placed relative to the popup.
            const QRect place = child->geometry().translated(-host->position());
            child->setTransientParent(nullptr);
            child->setParent(host);
            child->setGeometry(place);
            break;
        }
    }
    return false;
}

LayerShellPopup::~LayerShellPopup() = default;

void LayerShellPopup::place(std::optional<QPoint> point, QScreen* screen) {
    point_ = point;
    screen_ = screen;
    // Qt makes the first surface with the platform window and keeps a surface across a
    // hiding; a hidden layer surface is unmapped and must be set up again before showing.
    if (popup_ && !popup_->isVisible()) {
        mapLayerSurface();
    }
}

void LayerShellPopup::mapLayerSurface() {
    QWidget* popup = popup_.data();
    if (popup == nullptr) {
        return;
    }
    surface_.reset();
    QWindow* window = popup->windowHandle();
    auto* surface =
        window != nullptr
            ? static_cast<::wl_surface*>(native()->nativeResourceForWindow("surface", window))
            : nullptr;
    auto* display =
        static_cast<::wl_display*>(native()->nativeResourceForIntegration("wl_display"));
    if (surface == nullptr || display == nullptr) {
        return;
    }
    QScreen* screen = screen_ ? screen_.data() : QGuiApplication::primaryScreen();
    auto* output =
        screen != nullptr
            ? static_cast<::wl_output*>(native()->nativeResourceForScreen("output", screen))
            : nullptr;
    const QSize size = popup->size();
    const LayerAnchoring anchoring =
        layerAnchoring(point_, size, screen != nullptr ? screen->geometry() : QRect(QPoint(), size),
                       qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("KDE"))
                           ? LayerAnchoring::bottom
                           : LayerAnchoring::top);
    surface_ = std::make_unique<LayerSurface>(
        shell_->get_layer_surface(surface, output, QtWayland::zwlr_layer_shell_v1::layer_top,
                                  QStringLiteral("skerrow-panel")),
        [this] {
            // Later: hiding may take the surface, and with it the object now calling.
            if (popup_) {
                QMetaObject::invokeMethod(popup_.data(), &QWidget::hide, Qt::QueuedConnection);
            }
        });
    surface_->set_size(static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height()));
    surface_->set_anchor(anchoring.anchors);
    surface_->set_margin(anchoring.marginTop, anchoring.marginRight, anchoring.marginBottom,
                         anchoring.marginLeft);
    surface_->set_exclusive_zone(0);  // moved clear of every bar's exclusive zone
    surface_->set_keyboard_interactivity(
        shell_->zwlr_layer_shell_v1::version() >= 4
            ? QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_on_demand
            : QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_exclusive);
    wl_surface_commit(surface);
    // The first configure must be acknowledged before Qt attaches the first buffer.
    wl_display_roundtrip(display);
}

}  // namespace skerrow::wayland

#include "layer_shell_popup.moc"
