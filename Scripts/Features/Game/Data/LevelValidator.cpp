/*
 * Checks a board bottle by bottle and stops at the first broken rule. FindProblem describes the
 * problem as text, and Validate turns that text into an exception prefixed with the caller's name
 * for the data.
 */
#include "Scripts/Features/Game/Data/LevelValidator.h"

#include <cstdint>
#include <unordered_set>

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::Features::Game {

std::optional<std::string> LevelValidator::FindProblem(const std::vector<Bottle>& bottles, EmptyBoard emptyBoard) {
    if (bottles.empty() && emptyBoard == EmptyBoard::Refused) return std::string("no bottle");
    std::unordered_set<std::int32_t> bottleIds;
    for (const auto& bottle : bottles) {
        if (!bottleIds.insert(bottle.Id()).second) return fmt::format("bottle id {} is used twice", bottle.Id());
        if (bottle.Volume() < 1) return fmt::format("bottle {} has capacity {}", bottle.Id(), bottle.Volume());
        if (bottle.MaxVolume() < 1)
            return fmt::format("bottle {} has full capacity {}", bottle.Id(), bottle.MaxVolume());
        // A new set for each bottle: two bottles may use the same layer id, one bottle may not use
        // it twice.
        std::unordered_set<std::int32_t> waterIds;
        // Summed in 64 bits, since a few large 32-bit volumes could overflow a 32-bit total.
        std::int64_t water = 0;
        for (const auto& layer : bottle.Content()) {
            if (!waterIds.insert(layer.Id()).second)
                return fmt::format("bottle {} holds layer id {} twice", bottle.Id(), layer.Id());
            // Refusing volumes below 1 also keeps a negative layer from hiding an overfull bottle
            // in the sum.
            if (layer.Volume() < 1)
                return fmt::format("layer {} of bottle {} has volume {}", layer.Id(), bottle.Id(), layer.Volume());
            water += layer.Volume();
        }
        // The limit is the capacity, not the full capacity, and an exactly full bottle passes:
        // layers of 3 and 2 in a capacity of 4 make 5 and are refused.
        if (water > bottle.Volume())
            return fmt::format("bottle {} holds {} units but has capacity {}", bottle.Id(), water, bottle.Volume());
    }
    return std::nullopt;
}

void LevelValidator::Validate(const std::vector<Bottle>& bottles, std::string_view what, EmptyBoard emptyBoard) {
    if (auto problem = FindProblem(bottles, emptyBoard))
        throw Platform::FormatException(fmt::format("{}: {}", what, *problem));
}

}  // namespace Korvashane::Tessaline::Features::Game
