// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory_preferences.hpp"

namespace skerrow {

// Keeps preferences in a map whose entries hold a text or a boolean. Reading gives nothing when
// the key is absent or holds another type, so callers can fall back to a default.
std::optional<std::string> MemoryPreferences::text(const std::string& key) const {
    const auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

std::optional<bool> MemoryPreferences::boolean(const std::string& key) const {
    const auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<bool>(it->second)) {
        return std::nullopt;
    }
    return std::get<bool>(it->second);
}

void MemoryPreferences::setText(const std::string& key, const std::string& value) {
    values[key] = value;
}

void MemoryPreferences::setBoolean(const std::string& key, bool value) {
    // Replaces whatever the key held: after this, text() gives nothing for it.
    values[key] = value;
}

}  // namespace skerrow
