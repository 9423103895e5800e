// Saved games (also the daily level cache), level entries and the catalog: refused with a
// FormatException or read, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Catalog/CatalogLibrary.h"
#include "Scripts/Features/Game/Data/LevelDataEntry.h"
#include "Scripts/Features/Game/Data/SerializableGameState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvashane::Tessaline::Features::Game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)SerializableGameState::FromJsonText(text).ToJsonText();
    } catch (const Platform::Exception&) {
    }
    try {
        (void)LevelDataEntry::FromJsonText(text);
    } catch (const Platform::Exception&) {
    }
    try {
        (void)CatalogLibrary::FromJsonText(text);
    } catch (const Platform::Exception&) {
    }
    return 0;
}
