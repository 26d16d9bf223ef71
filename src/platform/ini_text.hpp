#pragma once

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
    // One message per line that was left out, such as
    // "line 3: a value of a type other than text" or "line 5: no key=value".
    std::vector<std::string> problems;
};

// Reads the file's text. Lines that cannot be read as a text value are left out and
// named in `problems`: values stored as another type (@Variant(...), @ByteArray(...)),
// lists (several values separated by commas), and lines that are no key=value.
Parsed parse(std::string_view text);

// The file's text for `values`, which parse() reads back unchanged and Qt's INI format
// reads as the same texts.
std::string write(const std::map<std::string, std::string>& values);

}  // namespace ini
}  // namespace skerrow
