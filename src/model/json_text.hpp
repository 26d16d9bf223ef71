// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace skerrow {

// One JSON value as the hub sent it. Objects keep their members sorted by key (byte order).
using Json = nlohmann::json;

// A JSON value kept as the compact text it arrived in: how station records and the hub
// table store packets. A tree is made only when someone reads the members, and the sorted,
// indented text only when it is shown. Immutable; copies share the bytes, so a copy costs a
// reference count and the last holder frees them (on whichever thread that is). The count
// and the bytes share one allocation.
class JsonText {
public:
    // The empty object, "{}".
    JsonText();
    // `text` must be one valid JSON text in UTF-8, such as a datagram that decoding
    // accepted. Not checked here. The bytes are copied.
    static JsonText trusted(std::string_view text);
    // `value` written compactly. Texts that are not valid UTF-8 are written with U+FFFD in
    // place of the bad bytes.
    explicit JsonText(const Json& value);

    // Valid as long as this text or a copy of it lives; copies share the same bytes.
    [[nodiscard]] std::string_view bytes() const { return {bytes_.get(), size_}; }
    [[nodiscard]] std::size_t size() const { return size_; }

    // The value as a tree.
    [[nodiscard]] Json tree() const;
    // The member `key` of an object, or null when absent.
    [[nodiscard]] Json operator[](std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const;

    // Pretty-printed with two blanks of indentation and the members of every object sorted
    // by key; nullopt when it cannot be written as valid UTF-8.
    [[nodiscard]] std::optional<std::string> pretty() const;
    // pretty(), cut to at most `limit` bytes at a character boundary and followed by one
    // line saying how many bytes were left out.
    [[nodiscard]] std::optional<std::string> pretty(std::size_t limit) const;

    // The same bytes.
    friend bool operator==(const JsonText& a, const JsonText& b) {
        return a.bytes_ == b.bytes_ || a.bytes() == b.bytes();
    }
    // The same value.
    friend bool operator==(const JsonText& a, const Json& b) { return a.tree() == b; }
    // `text` is exactly pretty(): compares the text as it is shown.
    template <typename Text>
        requires std::convertible_to<const Text&, std::string_view>
    friend bool operator==(const JsonText& a, const Text& text) {
        return a.equalsShown(text);
    }

private:
    JsonText(std::shared_ptr<const char[]> bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {}
    [[nodiscard]] bool equalsShown(std::string_view text) const;

    std::shared_ptr<const char[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace skerrow
