// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace skerrow::app {

// Fixed identity strings for the application: start-up hands them to Qt and prints the name and
// version on request.
inline constexpr const char* kName = "Skerrow";
inline constexpr const char* kVersion = "1.0.0";
inline constexpr const char* kMaker = "Pellbrook";
inline constexpr const char* kId = "com.pellbrook.Skerrow";
inline constexpr const char* kComment = "Live readings from the weather station on your network";

}  // namespace skerrow::app
