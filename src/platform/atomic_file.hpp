#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace skerrow {

// Replaces the file at `path` with `bytes` in one step: readers see the old content or the
// new, never a mix. Writes a temporary file beside the target, then renames it over the
// target. The new file gets the usual permissions (0666 less the umask). On failure the
// target is untouched and no temporary file is left.
std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace skerrow
