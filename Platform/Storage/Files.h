#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Storage {

// Writes the bytes to a temporary file beside `path`, flushes it to the disk and renames it
// over `path`, so a crash at any point leaves either the old file or the new one, never a
// mix. Missing parent folders are created. Raises Platform::IOException on failure (the
// temporary file is removed, the old file untouched).
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of a regular file; none when it is missing or cannot be read. Opening it
// never waits: a pipe, a folder or a device in its place is not read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same for a file that may hold at most `maxBytes`: a larger one is refused by its size
// before it is read, and `tooLarge` says so.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes, bool& tooLarge);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// The name prefix of temporary files WriteFileAtomically leaves behind when the process dies
// before the rename ("prefs.json" -> "prefs.json.tmp-").
std::string TemporaryFilePrefix(const std::filesystem::path& path);

}  // namespace Platform::Storage
