#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Features/Game/Data/IGameDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

// Reads the level resources once and keeps them. An index past the end of a list becomes
// (index + DataLoopOffset) modulo its length, so play loops through the later levels and
// never returns to the tutorial ones; the returned level keeps the index asked for.
class GameDataGateway : public IGameDataGateway {
public:
    static constexpr std::int32_t DataLoopOffset = 25;
    static constexpr const char* LevelsDataPath = "Levels Data";
    static constexpr const char* LevelsBalanceRewardsPath = "Levels Balance Rewards";
    static constexpr const char* LevelsGiftFillRewardsPath = "Levels Gift Fill Rewards";

    GameDataGateway() = default;

    // Throws ArgumentOutOfRangeException for a negative index, FormatException for a level
    // text that does not parse or whose layout is invalid, IOException for a missing resource.
    Level GetLevel(std::int32_t index) override;
    std::int32_t GetLevelBalanceReward(std::int32_t index) override;
    std::int32_t GetLevelGiftFillPercentReward(std::int32_t index) override;
    bool IsChestAvailableForLevel(std::int32_t index) override;

    std::int32_t LevelsCount();
    // The index into a list of `count` elements that level `index` uses.
    static std::size_t WrapIndex(std::int32_t index, std::size_t count);
    // A level text turned into its layout, validated.
    static std::vector<Bottle> ParseLevelBottles(std::string_view levelText);

private:
    void EnsureLoaded();

    std::vector<std::string> _levelsData;
    std::vector<std::int32_t> _levelsBalanceRewards;
    std::vector<std::int32_t> _levelsGiftFillPercentRewards;
};

}  // namespace Korvashane::Tessaline::Features::Game
