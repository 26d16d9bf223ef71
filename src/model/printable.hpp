// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace skerrow {

// `text` (UTF-8, as it came from the network) made safe to print to a terminal, a status
// bar or a line-based reader: every character that could move the cursor, end a line or
// a column, reach the terminal as a command, or reorder the text around it shows as a
// visible escape instead. Tab, newline and carriage return become \t, \n and \r; other C0
// controls, DEL, C1 controls, the line and paragraph separators and the bidirectional
// marks, embeddings, overrides and isolates become \u followed by four lower-case hex
// digits (\u001b, \u202e); a backslash is doubled, so an escape cannot be faked; a byte
// that is not part of valid UTF-8 becomes \x and two hex digits. Everything else is kept.
std::string printable(std::string_view text);

}  // namespace skerrow
