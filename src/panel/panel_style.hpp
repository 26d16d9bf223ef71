// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/view.hpp"

// Shorthands for the colours and shapes the panel uses again and again.
namespace skerrow::panel::style {

inline Color primary(double opacity = 1.0) { return {ColorName::Primary, opacity}; }
inline Color secondary() { return {ColorName::Secondary}; }
inline Color tertiary() { return {ColorName::Tertiary}; }
inline Color cyan(double opacity = 1.0) { return {ColorName::Cyan, opacity}; }
inline Color blue(double opacity = 1.0) { return {ColorName::Blue, opacity}; }
inline Color green() { return {ColorName::Green}; }
inline Color orange() { return {ColorName::Orange}; }

// The application's icon, by its name in the icon theme (the desktop entry's id).
inline constexpr const char* kAppIcon = "com.pellbrook.Skerrow";

// A rounded rectangle with continuous corners, filled with the primary colour.
inline Background roundedFill(double radius, double opacity) {
    return {.radius = radius, .continuousCorners = true, .fill = primary(opacity)};
}

}  // namespace skerrow::panel::style
