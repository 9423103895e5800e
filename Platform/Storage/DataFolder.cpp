/*
 * Works out the data folder anew on each request, from the override or else the environment, and
 * creates it if needed. One mutex guards the override and is held during creation too.
 */
#include "Platform/Storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "Platform/Core/Log.h"

namespace Platform::Storage {
namespace {

constexpr const char* AppFolderName = "tessaline";

struct DataFolderState {
    std::mutex mutex;
    std::filesystem::path overridePath;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// A variable set to an empty text counts as unset.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path DefaultPath() {
    // Taken as it stands, without the application's folder name, whereas XDG_DATA_HOME=/srv/data
    // gives /srv/data/tessaline.
    if (auto path = FromEnvironment("TESSALINE_DATA_DIR"); !path.empty()) return path;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / AppFolderName;
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / AppFolderName;
    std::error_code ec;
    // Last resort when not even HOME is set.
    return std::filesystem::temp_directory_path(ec) / AppFolderName;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto path = state.overridePath.empty() ? DefaultPath() : state.overridePath;
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        std::filesystem::create_directories(path, ec);
        // A failure is only logged: the caller still gets the path, and its own file access will
        // then fail.
        if (ec) Log::Error("Could not create the data folder '" + path.string() + "': " + ec.message());
    }
    return path;
}

void DataFolder::SetPath(const std::filesystem::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.overridePath = path;
}

}  // namespace Platform::Storage
