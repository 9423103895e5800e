#pragma once
// Resources load by path from the resource root (Assets/Resources), like an engine's resource
// loader: "Levels Data" or "Bottles/Bottle_01" names a file under the root without its
// extension (a path with its extension is accepted too). Names may contain spaces.
// Paths are confined to the root: absolute paths, ".." segments, backslashes and anything
// whose real location (after links) lies outside the root are refused with a warning.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Storage {

class Resources {
public:
    // Tried in this order when a path carries no extension of its own.
    static std::span<const std::string_view> DefaultExtensions();

    // SetRoot, else the environment variable TESSALINE_ASSETS, else the build's asset folder.
    static std::filesystem::path Root();
    // For --assets-dir and tests; an empty path goes back to the default choice.
    static void SetRoot(const std::filesystem::path& root);

    // The file a resource path names: the path itself when it is a file, else the first of
    // `extensions` (with their dot) that exists. None when missing or refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::span<const std::string_view> extensions);
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    static bool Exists(std::string_view path);
    // The text of a text asset, without a leading UTF-8 byte order mark.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // A JSON asset; a parse error is logged and answers none.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
};

}  // namespace Platform::Storage
