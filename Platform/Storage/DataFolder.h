#pragma once
// The persistent data folder: preferences, databases, logs and every file the game keeps
// between runs live here.
#include <filesystem>

namespace Platform::Storage {

class DataFolder {
public:
    // The folder, created on first use. Chosen, first match wins: SetPath, the environment
    // variable TESSALINE_DATA_DIR, $XDG_DATA_HOME/tessaline, ~/.local/share/tessaline.
    // Thread-safe.
    static std::filesystem::path Path();
    // For --data-dir and tests; an empty path goes back to the default choice.
    static void SetPath(const std::filesystem::path& path);
};

}  // namespace Platform::Storage
