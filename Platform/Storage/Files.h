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
// never waits: a pipe, a folder or a device in its place is not read. For the game's own
// assets; whatever lies in the data folder is read with ReadDataFile.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// What reading a file of the data folder found.
struct DataFileRead {
    enum class Outcome { Read, Missing, TooLarge, Unreadable };
    Outcome outcome = Outcome::Missing;
    std::string text;     // the content, when read
    std::string problem;  // why not, for a message: "it is larger than N bytes", "it is not a regular file", ...

    explicit operator bool() const { return outcome == Outcome::Read; }
};

// Every file of the data folder is read through this, each with the most it may hold. Anything
// else may have been put in its place: a file larger than `maxBytes` is refused by its size
// before a byte of it is read (and at most maxBytes + 1 bytes are read of one that grows
// meanwhile), and a pipe, a folder or a device is refused without waiting.
DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes);

// The name prefix of temporary files WriteFileAtomically leaves behind when the process dies
// before the rename ("prefs.json" -> "prefs.json.tmp-").
std::string TemporaryFilePrefix(const std::filesystem::path& path);

}  // namespace Platform::Storage
