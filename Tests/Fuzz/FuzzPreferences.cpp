// prefs.json as the store reads it from the disk; whatever it holds, the store opens (empty
// when the file is bad) and can save again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("tessaline-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry, ec);
    const auto file = folder / Platform::Storage::PreferenceStore::FileName;
    try {
        Platform::Storage::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Platform::IOException&) {
        return 0;  // the machine's disk, not the reader under test
    }
    Platform::Storage::PreferenceStore store(file);
    (void)store.GetInt("level");
    (void)store.GetString("name");
    store.SetInt("fuzz", static_cast<std::int32_t>(size));
    (void)store.Flush();
    return 0;
}
