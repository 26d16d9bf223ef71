// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <system_error>

namespace skerrow {

// The desktop's record of the application as something to start at login.
// Main thread only; calls are synchronous.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    // True when the desktop will start the application at the next login.
    [[nodiscard]] virtual bool enabled() const = 0;
    // Registers the application; on failure the error's message() describes why.
    virtual std::error_code enable() = 0;
    // Removes the registration; succeeds when there is none.
    virtual std::error_code disable() = 0;
};

}  // namespace skerrow
