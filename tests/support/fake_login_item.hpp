// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/login_item.hpp"

namespace skerrow::test {

// A login item whose answers a test sets. Stands in for the desktop's registry where a
// failure cannot be produced for real.
class FakeLoginItem : public LoginItem {
public:
    [[nodiscard]] bool enabled() const override { return registered && !needsApproval; }
    std::error_code enable() override {
        if (!failure) {
            registered = true;
        }
        return failure;
    }
    std::error_code disable() override {
        if (!failure) {
            registered = false;
        }
        return failure;
    }

    bool registered = false;
    bool needsApproval = false;  // registered, but not active until the user approves
    std::error_code failure;
};

}  // namespace skerrow::test
