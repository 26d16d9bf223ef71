// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace skerrow::panel {

struct Series;

// What assistive technology (a screen reader, through AT-SPI) is told about a view whose
// widgets do not say it themselves: a reading row is one label read as "Humidity, 81 %", a
// card a group named by its title, a graph a chart with a description of its course.
struct Semantics {
    QAccessible::Role role = QAccessible::NoRole;  // NoRole: what Qt says for the widget
    QString name;
    QString description;
    bool leaf = false;  // its parts are read as part of it, never on their own
    bool operator==(const Semantics&) const = default;
};

// The base of the panel's composite views. Its own class name is what lets the panel's
// accessibility factory, rather than Qt's for plain widgets, answer for them.
class ViewWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Registers the accessible interfaces of the panel's widgets with Qt. Idempotent; main thread.
void installAccessibleInterfaces();

// A graph's course in words, without units (the series carries none): "Rising; lowest near
// the start, highest near the end.", or "Steady."; empty for fewer than two points.
QString describeSeries(const Series& series);

}  // namespace skerrow::panel
