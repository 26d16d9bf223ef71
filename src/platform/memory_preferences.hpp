// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <variant>

#include "platform/preferences.hpp"

namespace skerrow {

// Preferences held in memory: for tests, and for runs that must not touch the user's file.
class MemoryPreferences : public Preferences {
public:
    using Value = std::variant<std::string, bool, double>;

    [[nodiscard]] std::optional<std::string> text(const std::string& key) const override;
    [[nodiscard]] std::optional<bool> boolean(const std::string& key) const override;
    void setText(const std::string& key, const std::string& value) override;
    void setBoolean(const std::string& key, bool value) override;

    // Everything stored, with its kind; a test can also plant values of other kinds.
    std::map<std::string, Value> values;
};

}  // namespace skerrow
