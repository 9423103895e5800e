/*
 * Loads the three level resources on first use and answers level and reward queries from the kept
 * lists. A query goes through EnsureLoaded, then Wrapped, which maps the level index to a list
 * position. GetLevel further parses the chosen text, validates the layout and builds the Level.
 * The chest rule is plain arithmetic on the index and needs no resource.
 */
#include "Scripts/Features/Game/Data/GameDataGateway.h"

#include <array>

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Resources.h"
#include "Scripts/Features/Game/Data/DataObject.h"
#include "Scripts/Features/Game/Data/LevelDataEntry.h"
#include "Scripts/Features/Game/Data/LevelValidator.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

template <typename T>
void FillFromResource(std::vector<T>& list, const char* path) {
    // A filled list is never read again. One that stays empty, because loading threw or the
    // resource had no elements, is tried again on the next call.
    if (!list.empty()) return;
    auto text = Platform::Storage::Resources::LoadText(path);
    if (!text) throw Platform::IOException(fmt::format("Resource '{}' not found", path));
    // Data() refers into a temporary, so the list is copied within this statement, before the
    // temporary is destroyed.
    list = DataObject<T>::FromJsonText(*text, path).Data();
}

template <typename T>
const T& Wrapped(const std::vector<T>& list, std::int32_t index, const char* path) {
    // Tested before WrapIndex so that the error names the resource instead of only saying that the
    // count is 0.
    if (list.empty()) throw Platform::InvalidOperationException(fmt::format("Resource '{}' holds no data", path));
    return list[GameDataGateway::WrapIndex(index, list.size())];
}

}  // namespace

std::size_t GameDataGateway::WrapIndex(std::int32_t index, std::size_t count) {
    if (index < 0) throw Platform::ArgumentOutOfRangeException(fmt::format("index({}) < 0", index));
    if (count == 0) throw Platform::ArgumentOutOfRangeException("count is 0");
    // Widened to 64 bits so that adding the offset cannot overflow for an index near the 32-bit
    // maximum.
    const auto i = static_cast<std::uint64_t>(index);
    if (i < count) return static_cast<std::size_t>(i);
    // With 100 entries, index 99 is used as it is, while index 100 gives (100 + 25) % 100 = 25.
    return static_cast<std::size_t>((i + DataLoopOffset) % count);
}

// Loads all three lists whichever one is asked for, so a missing reward resource also makes
// GetLevel fail.
void GameDataGateway::EnsureLoaded() {
    FillFromResource(_levelsData, LevelsDataPath);
    FillFromResource(_levelsBalanceRewards, LevelsBalanceRewardsPath);
    FillFromResource(_levelsGiftFillPercentRewards, LevelsGiftFillRewardsPath);
}

std::vector<Bottle> GameDataGateway::ParseLevelBottles(std::string_view levelText) {
    const auto entry = LevelDataEntry::FromJsonText(levelText);
    std::vector<Bottle> bottles;
    bottles.reserve(entry.Bottles().size());
    for (const auto& b : entry.Bottles()) {
        std::vector<Water> content;
        content.reserve(b.Content().size());
        for (const auto& w : b.Content()) content.emplace_back(w.Id(), w.ColorId(), w.Volume(), w.IsHidden());
        // MaxVolume() has already replaced a stored 0 by the capacity, so the Bottle gets the
        // resolved value. The layout rules are applied by GetLevel, which passes the result to
        // LevelValidator.
        bottles.emplace_back(b.Id(), b.Volume(), b.MaxVolume(), std::move(content));
    }
    return bottles;
}

Level GameDataGateway::GetLevel(std::int32_t index) {
    EnsureLoaded();
    const auto& text = Wrapped(_levelsData, index, LevelsDataPath);
    // Wrapped has already refused an empty list, so the count is not 0 here. The position is
    // needed for the messages.
    const auto dataIndex = WrapIndex(index, _levelsData.size());
    try {
        auto bottles = ParseLevelBottles(text);
        LevelValidator::Validate(bottles, fmt::format("Level data entry {}", dataIndex));
        return Level(index, std::move(bottles));
    } catch (const Platform::FormatException& e) {
        // Both numbers are logged because they differ once the index wraps: with 100 entries,
        // level 100 comes from entry 25. The exception then goes on unchanged.
        Platform::Log::Error(fmt::format("Invalid level {} (data entry {}): {}", index, dataIndex, e.what()));
        throw;
    }
}

std::int32_t GameDataGateway::GetLevelBalanceReward(std::int32_t index) {
    EnsureLoaded();
    return Wrapped(_levelsBalanceRewards, index, LevelsBalanceRewardsPath);
}

std::int32_t GameDataGateway::GetLevelGiftFillPercentReward(std::int32_t index) {
    EnsureLoaded();
    return Wrapped(_levelsGiftFillPercentRewards, index, LevelsGiftFillRewardsPath);
}

bool GameDataGateway::IsChestAvailableForLevel(std::int32_t index) {
    static constexpr std::array<std::int64_t, 9> chestLevels{14, 30, 47, 63, 80, 96, 113, 130, 147};
    // The table holds level numbers counted from 1, so index 13 is level 14 and has a chest. The
    // sum is done in 64 bits because the largest index plus 1 would overflow 32.
    const std::int64_t n = static_cast<std::int64_t>(index) + 1;
    for (auto level : chestLevels)
        if (n == level) return true;
    // Past the table a chest comes every 17 levels: level 164 (index 163) gives 164 - 147 = 17 and
    // has one, level 165 has none. A negative index gives false.
    return n > 147 && (n - 147) % 17 == 0;
}

// The number of entries in the data, not a limit on playable indexes, since larger ones wrap. It
// may load the resources, and so throw.
std::int32_t GameDataGateway::LevelsCount() {
    EnsureLoaded();
    return static_cast<std::int32_t>(_levelsData.size());
}

}  // namespace Korvashane::Tessaline::Features::Game
