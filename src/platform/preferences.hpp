// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace skerrow {

// The user's small per-user key/value store. Tells an absent key from a stored value.
// Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    // The text stored under `key`; nullopt when absent or not a text.
    [[nodiscard]] virtual std::optional<std::string> text(const std::string& key) const = 0;
    // The Boolean stored under `key`; nullopt when absent or not readable as a Boolean.
    [[nodiscard]] virtual std::optional<bool> boolean(const std::string& key) const = 0;

    virtual void setText(const std::string& key, const std::string& value) = 0;
    virtual void setBoolean(const std::string& key, bool value) = 0;
};

}  // namespace skerrow
