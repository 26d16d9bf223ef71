// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace skerrow {

// Replaces the file at `path` with `bytes` in one step: readers see the old content or the
// new, never a mix, and after a power loss the old content or the new, never an empty
// file. Writes a short-named temporary file beside the target (".<up to 24 bytes of the
// name>~<pid>-<random>.tmp", so a target name of any length works), flushes it to disk, then
// renames it over the target. The new file gets the usual permissions (0666 less the
// umask). On failure the target is untouched and no temporary file is left.
//
// The first write to a folder in a process also removes the temporary files that a
// process of the same target name left there when it was killed mid-write; those of
// processes that still run are left alone.
std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace skerrow
