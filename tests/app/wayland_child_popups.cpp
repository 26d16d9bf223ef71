// SPDX-License-Identifier: GPL-3.0-or-later
// Run inside a Wayland session whose compositor offers the layer shell: a frameless window
// made a layer surface the way Skerrow's popup is, from which a choice's list, a tooltip
// and a menu open. A compositor ends the connection of a client whose popup has no parent,
// and Qt then exits with an error; this program exits 0 when all three showed as children
// of the layer surface and the connection held, and 77 where there is no layer shell.
#include <cstdio>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "app/wayland/wayland_popup.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget popup(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&popup);
    auto* choice = new QComboBox(&popup);
    choice->addItems(
        {QStringLiteral("Celsius"), QStringLiteral("Fahrenheit"), QStringLiteral("Kelvin")});
    layout->addWidget(choice);
    layout->addStretch();
    popup.setFixedSize(300, 240);
    const auto wayland = skerrow::wayland::WaylandPopup::attach(&popup);
    if (!wayland || popup.windowHandle() == nullptr ||
        !popup.windowFlags().testFlag(Qt::BypassWindowManagerHint)) {
        std::puts("no layer shell here");
        return 77;
    }
    wayland->place(QRect(QPoint(400, 15), QSize()), popup.screen());
    popup.show();

    QMenu menu(&popup);
    menu.addAction(QStringLiteral("Copy"));
    int failures = 0;
    const auto expectChild = [&](QWidget* shown, const char* what) {
        const bool ok = shown != nullptr && shown->isVisible() &&
                        shown->windowHandle() != nullptr &&
                        shown->windowHandle()->parent() == popup.windowHandle();
        std::printf("%s: %s\n", what,
                    ok ? "a child of the layer surface" : "NOT a child of the layer surface");
        failures += ok ? 0 : 1;
    };
    QTimer::singleShot(1000, &popup, [&] { choice->showPopup(); });
    QTimer::singleShot(1800, &popup, [&] {
        expectChild(choice->view()->window(), "the choice's list");
        choice->hidePopup();
        QToolTip::showText(popup.mapToGlobal(QPoint(20, 100)), QStringLiteral("A tooltip"), &popup);
    });
    QTimer::singleShot(2600, &popup, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel")) {
                expectChild(top, "the tooltip");
            }
        }
        QToolTip::hideText();
        menu.popup(popup.mapToGlobal(QPoint(30, 120)));
    });
    QTimer::singleShot(3400, &popup, [&] {
        expectChild(&menu, "the menu");
        menu.hide();
    });
    QTimer::singleShot(4200, &popup, [&] { QApplication::exit(failures == 0 ? 0 : 1); });
    return QApplication::exec();
}
