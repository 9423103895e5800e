// The water palette asset: any text gives a palette (the default one when it is bad).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/Json.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = Platform::Storage::ParseJson(text, "fuzzed palette");
    if (!json) return 0;
    try {
        (void)Korvashane::Tessaline::Features::Game::WaterColorPalette::FromJson(*json);
    } catch (const Platform::Exception&) {
    }
    return 0;
}
