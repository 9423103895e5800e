/*
 * Interface for turning a saved state back into a live GameState, the reverse of
 * ISerializableGameStateMapper.
 */
#pragma once
#include "Scripts/Features/Game/Data/SerializableGameState.h"
#include "Scripts/Features/Game/Model/GameState.h"

namespace Korvashane::Tessaline::Features::Game {

class IGameStateMapper {
public:
    virtual ~IGameStateMapper() = default;
    virtual GameState Map(const SerializableGameState& saved) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
