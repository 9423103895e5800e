/*
 * Copies a running game into its saved form, from the state down through its bottles to their
 * water layers. Map builds the two bottle lists with the one MapBottle helper and hands them on
 * with the level index, the extra bottle count and the completed flag; nothing is changed in the
 * source state.
 */
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"

namespace Korvashane::Tessaline::Features::Game {

SerializableBottle SerializableGameStateMapper::MapBottle(const Bottle& bottle) {
    std::vector<SerializableWater> content;
    content.reserve(bottle.Content().size());
    for (const auto& w : bottle.Content()) content.emplace_back(w.Id(), w.ColorId(), w.Volume(), w.IsHidden());
    return SerializableBottle(bottle.Id(), bottle.Volume(), bottle.MaxVolume(), std::move(content));
}

SerializableGameState SerializableGameStateMapper::Map(const GameState& state) {
    std::vector<SerializableBottle> levelBottles;
    // The level's bottles and the state's bottles go into separate lists. Both lists have the same
    // type, so mixing them up would still compile.
    for (const auto& b : state.Level().Bottles()) levelBottles.push_back(MapBottle(b));
    std::vector<SerializableBottle> bottles;
    for (const auto& b : state.Bottles()) bottles.push_back(MapBottle(b));
    return SerializableGameState(SerializableLevel(state.Level().Index(), std::move(levelBottles)), std::move(bottles),
                                 state.AddBottleHintsCount(), state.IsLevelCompleted());
}

}  // namespace Korvashane::Tessaline::Features::Game
