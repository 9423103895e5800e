/*
 * Builds a level by making all the units in colour order, shuffling them as one pool and cutting
 * the pool into full bottles. Two empty bottles follow at the end.
 */
#include "Scripts/Features/Game/Generator/DailyChallengeLevelGeneratorFuction.h"

#include <fmt/format.h>

#include "Engine/Scripts/Extentions/CollectionsExtentions.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::Features::Game {

Level DailyChallengeLevelGeneratorFuction::Generate(std::int32_t colorsCount) {
    if (colorsCount < MinColorsCount || colorsCount > MaxColorsCount)
        throw Platform::ArgumentOutOfRangeException(fmt::format("colorsCount({}) is out of range", colorsCount));

    std::vector<Water> waters;
    waters.reserve(static_cast<std::size_t>(colorsCount) * BottleVolume);
    std::int32_t colorId = 1;
    for (std::int32_t id = 0; id < colorsCount * BottleVolume; ++id) {
        // Moves on at id 0 already, so the first colour is 2: with 3 colours, ids 0 to 3 get
        // colour 2 and ids 8 to 11 get colour 4.
        if (id % BottleVolume == 0) ++colorId;
        waters.emplace_back(id, colorId, 1, false);
    }
    Engine::Extentions::CollectionsExtentions::Shuffle(waters);

    std::vector<Bottle> bottles;
    bottles.reserve(static_cast<std::size_t>(colorsCount) + 2);
    for (std::int32_t b = 0; b < colorsCount; ++b) {
        std::vector<Water> content;
        for (std::int32_t k = 0; k < BottleVolume; ++k) {
            const auto& w = waters[static_cast<std::size_t>(b * BottleVolume + k)];
            // Made anew because the last flag depends on the place after the shuffle: set for the
            // lower three units, clear for the top one, which is last.
            content.emplace_back(w.Id(), w.ColorId(), w.Volume(), k + 1 < BottleVolume);
        }
        bottles.emplace_back(b, BottleVolume, BottleVolume, std::move(content));
    }
    bottles.emplace_back(colorsCount, BottleVolume, BottleVolume, std::vector<Water>{});
    bottles.emplace_back(colorsCount + 1, BottleVolume, BottleVolume, std::vector<Water>{});
    return Level(LevelIndex, std::move(bottles));
}

}  // namespace Korvashane::Tessaline::Features::Game
