#pragma once
#include "Scripts/Features/Game/Data/IGameStateMapper.h"

namespace Korvashane::Tessaline::Features::Game {

// Reads a saved game back. A saved state is outside data, so it is checked: the level's
// layout must be valid and so must every current bottle (the list of current bottles may be
// empty: a cached day level is stored without one). Throws FormatException otherwise.
class GameStateMapper : public IGameStateMapper {
public:
    GameState Map(const SerializableGameState& saved) override;
    static Bottle MapBottle(const SerializableBottle& bottle);
};

}  // namespace Korvashane::Tessaline::Features::Game
