/*
 * Rebuilds a GameState from its saved form: the bottles of the level and the current bottles are
 * mapped separately, both lists are validated, and only then is the state put together.
 */
#include "Scripts/Features/Game/Data/GameStateMapper.h"

#include "Scripts/Features/Game/Data/LevelValidator.h"

namespace Korvashane::Tessaline::Features::Game {

Bottle GameStateMapper::MapBottle(const SerializableBottle& bottle) {
    std::vector<Water> content;
    content.reserve(bottle.Content().size());
    for (const auto& w : bottle.Content()) content.emplace_back(w.Id(), w.ColorId(), w.Volume(), w.IsHidden());
    // SerializableBottle returns the stored 0 as it is, and LevelValidator refuses a full capacity
    // below 1, so the 0 has to be replaced before validation.
    const auto maxVolume = bottle.MaxVolume() == 0 ? bottle.Volume() : bottle.MaxVolume();
    return Bottle(bottle.Id(), bottle.Volume(), maxVolume, std::move(content));
}

GameState GameStateMapper::Map(const SerializableGameState& saved) {
    std::vector<Bottle> levelBottles;
    for (const auto& b : saved.Level().Bottles()) levelBottles.push_back(MapBottle(b));
    std::vector<Bottle> bottles;
    for (const auto& b : saved.Bottles()) bottles.push_back(MapBottle(b));
    // Validation comes before the moves below, which empty these vectors.
    LevelValidator::Validate(levelBottles, "Saved game state level");
    LevelValidator::Validate(bottles, "Saved game state bottles", EmptyBoard::Allowed);
    // The final false is fixed and does not come from the save.
    return GameState(Level(saved.Level().Index(), std::move(levelBottles)), std::move(bottles),
                     saved.AddBottleHintsCount(), saved.IsLevelCompleted(), false);
}

}  // namespace Korvashane::Tessaline::Features::Game
