/*
 * Interface for turning a live GameState into the form that is saved, the reverse of
 * IGameStateMapper.
 */
#pragma once
#include "Scripts/Features/Game/Data/SerializableGameState.h"
#include "Scripts/Features/Game/Model/GameState.h"

namespace Korvashane::Tessaline::Features::Game {

class ISerializableGameStateMapper {
public:
    virtual ~ISerializableGameStateMapper() = default;
    virtual SerializableGameState Map(const GameState& state) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
