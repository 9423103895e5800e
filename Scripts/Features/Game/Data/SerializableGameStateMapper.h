#pragma once
#include "Scripts/Features/Game/Data/ISerializableGameStateMapper.h"

namespace Korvashane::Tessaline::Features::Game {

// The exact reverse of GameStateMapper; every field is written as it is.
class SerializableGameStateMapper : public ISerializableGameStateMapper {
public:
    SerializableGameState Map(const GameState& state) override;
    static SerializableBottle MapBottle(const Bottle& bottle);
};

}  // namespace Korvashane::Tessaline::Features::Game
