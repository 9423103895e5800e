#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Features/Game/Data/SerializableBottle.h"
#include "Scripts/Features/Game/Data/SerializableLevel.h"

namespace Korvashane::Tessaline::Features::Game {

// The saved form of a game in progress. Its JSON text is compact with the keys
// _level, _bottles, _addBottleHintsCount, _isLevelCompleted in that order.
class SerializableGameState {
public:
    SerializableGameState() = default;
    SerializableGameState(SerializableLevel level, std::vector<SerializableBottle> bottles,
                          std::int32_t addBottleHintsCount, bool isLevelCompleted)
        : _level(std::move(level)),
          _bottles(std::move(bottles)),
          _addBottleHintsCount(addBottleHintsCount),
          _isLevelCompleted(isLevelCompleted) {}

    const SerializableLevel& Level() const { return _level; }
    const std::vector<SerializableBottle>& Bottles() const { return _bottles; }
    std::int32_t AddBottleHintsCount() const { return _addBottleHintsCount; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Throws FormatException when the text is not a saved game state.
    static SerializableGameState FromJsonText(std::string_view text);
    static SerializableGameState FromJson(const nlohmann::ordered_json& json);

private:
    SerializableLevel _level;
    std::vector<SerializableBottle> _bottles;
    std::int32_t _addBottleHintsCount = 0;
    bool _isLevelCompleted = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
