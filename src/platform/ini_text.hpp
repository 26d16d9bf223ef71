// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// The settings file's text: an INI file of plain text values, as Qt's INI format writes
// them ("[General]", then key=value lines; values with special characters in double
// quotes with C-style escapes). Only texts are read: nothing in the file is decoded into
// another type, so a crafted value cannot ask for memory or objects.
namespace ini {

struct Parsed {
    // "key" for [General], "section/key" otherwise.
    std::map<std::string, std::string> values;
    // One message for each of the first kProblemsKept lines that were left out, such as
    // "line 3: a value of a type other than text" or "line 5: no key=value"; and how many
    // lines were left out in all.
    static constexpr std::size_t kProblemsKept = 8;
    std::vector<std::string> problems;
    std::size_t problemCount = 0;
};

// Reads the file's text. Lines that cannot be read as a text value are left out and
// named in `problems`: values stored as another type (@Variant(...), @ByteArray(...)),
// lists (several values separated by commas), lines that are no key=value, and a value
// whose double quote is not closed (Qt would read the rest of the file into it).
Parsed parse(std::string_view text);

// The file's text for `values`, which parse() reads back unchanged and Qt's INI format
// reads as the same texts.
std::string write(const std::map<std::string, std::string>& values);

}  // namespace ini
}  // namespace skerrow
