// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/json_text.hpp"

#include <algorithm>
#include <cstring>

namespace skerrow {

namespace {

// UTF-8 continuation bytes look like 10xxxxxx.
bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

std::string groupedDigits(std::size_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t i = digits.size(); i > 3; i -= 3) {
        digits.insert(i - 3, ",");
    }
    return digits;
}

}  // namespace

JsonText::JsonText() {
    static const JsonText empty = trusted("{}");
    *this = empty;
}

JsonText JsonText::trusted(std::string_view text) {
    // One allocation holds the reference count and the bytes.
    std::shared_ptr<char[]> bytes = std::make_shared_for_overwrite<char[]>(std::max<std::size_t>(text.size(), 1));
    if (!text.empty()) {
        std::memcpy(bytes.get(), text.data(), text.size());
    }
    return {std::move(bytes), text.size()};
}

JsonText::JsonText(const Json& value)
    : JsonText(trusted(value.dump(-1, ' ', false, Json::error_handler_t::replace))) {}

Json JsonText::tree() const {
    // The bytes were accepted by decoding or written by the JSON writer: this never fails,
    // and a discarded value would show as such rather than throw.
    return Json::parse(bytes(), nullptr, /*allow_exceptions=*/false);
}

Json JsonText::operator[](std::string_view key) const {
    const Json value = tree();
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(key);
    return found == value.end() ? Json(nullptr) : *found;
}

bool JsonText::contains(std::string_view key) const {
    const Json value = tree();
    return value.is_object() && value.contains(key);
}

std::optional<std::string> JsonText::pretty() const {
    try {
        // Members are sorted (std::map); strict handling rejects invalid UTF-8.
        return tree().dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::strict);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> JsonText::pretty(std::size_t limit) const {
    auto text = pretty();
    if (!text || text->size() <= limit) {
        return text;
    }
    std::size_t cut = limit;
    while (cut > 0 && continuationByte((*text)[cut])) {
        --cut;
    }
    const std::size_t left = text->size() - cut;
    text->resize(cut);
    *text += "\n… " + groupedDigits(left) + " more bytes not shown";
    return text;
}

bool JsonText::equalsShown(std::string_view text) const {
    const auto shown = pretty();
    return shown && *shown == text;
}

}  // namespace skerrow
