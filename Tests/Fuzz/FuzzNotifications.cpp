// The pending-notifications list and the device's notification schedule as read from the disk.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "Notifications/Android/AndroidNotificationsPlatform.h"
#include "Notifications/DefaultSerializer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Notifications/NotificationCenter.h"
#include "Platform/Storage/Files.h"

// The same bytes serve as the schedule file and as the serialized list. Neither the center nor
// Decode is wrapped in a try block, so an exception that escapes them is reported as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvashane::Core::Notifications;
    // Created once per process and named by its id, so parallel runs do not overwrite each other's
    // schedule.
    static const auto folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("tessaline-fuzz-notifications-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    const auto schedule = folder / "schedule.json";
    try {
        Platform::Storage::WriteFileAtomically(schedule, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Platform::IOException&) {
        return 0;  // the machine's disk, not the reader under test
    }
    // A new center for each input, made after the file is written, keeps earlier inputs out of its
    // memory.
    auto center = std::make_shared<Platform::Notifications::NotificationCenter>(schedule);
    Android::AndroidNotificationsPlatform platform(center);
    (void)DefaultSerializer::Decode(std::span<const std::uint8_t>(data, size), platform);
    return 0;
}
