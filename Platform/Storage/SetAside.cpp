/*
 * Renames a file to the first free name built from its own name and a suffix, giving up after a
 * thousand names.
 */
#include "Platform/Storage/SetAside.h"

#include <string>
#include <system_error>

namespace Platform::Storage {

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view suffix) {
    std::error_code ec;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto target = std::filesystem::path(file).concat(suffix);
        if (attempt > 0) target.concat("." + std::to_string(attempt));
        // Looks at the link itself, so a dangling link also counts as a taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace Platform::Storage
