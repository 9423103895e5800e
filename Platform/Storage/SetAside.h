#pragma once
// Keeping a damaged or unreadable file instead of replacing it: it is renamed beside itself
// under a name not yet taken ("x.corrupt", then "x.corrupt.1", ...), so a second bad file
// never replaces the first one kept.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::Storage {

// The name the file now has; none when it could not be renamed (it is then where it was).
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view suffix = ".corrupt");

}  // namespace Platform::Storage
