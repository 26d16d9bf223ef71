// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/login_item.hpp"

namespace skerrow {

// A login item that is never enabled and takes every change without doing anything, for
// runs that must leave the desktop's settings alone (screenshots, benchmarks).
class NoLoginItem : public LoginItem {
public:
    [[nodiscard]] bool enabled() const override { return false; }
    std::error_code enable() override { return {}; }
    std::error_code disable() override { return {}; }
};

}  // namespace skerrow
