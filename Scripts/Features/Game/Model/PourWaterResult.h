/*
 * Packs the outcome of a single pour into one value: the two bottles, the ids of the water
 * involved, the amount moved and, if there is one, the result of the level. Nothing is computed
 * here, so the values are as consistent as the model that filled them in.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/LevelResult.h"

namespace Korvashane::Tessaline::Features::Game {

// What one pour did; the board view animates from it.
class PourWaterResult {
public:
    PourWaterResult(Bottle fromBottle, Bottle toBottle, std::int32_t pourInWaterId, std::int32_t pourOutWaterId,
                    std::int32_t pourWaterVolume, bool isLevelComplete, std::optional<Game::LevelResult> levelResult)
        : _fromBottle(std::move(fromBottle)),
          _toBottle(std::move(toBottle)),
          _pourInWaterId(pourInWaterId),
          _pourOutWaterId(pourOutWaterId),
          _pourWaterVolume(pourWaterVolume),
          _isLevelComplete(isLevelComplete),
          _levelResult(std::move(levelResult)) {}

    const Bottle& FromBottle() const { return _fromBottle; }
    const Bottle& ToBottle() const { return _toBottle; }
    std::int32_t PourInWaterId() const { return _pourInWaterId; }
    std::int32_t PourOutWaterId() const { return _pourOutWaterId; }
    std::int32_t PourWaterVolume() const { return _pourWaterVolume; }
    bool IsLevelComplete() const { return _isLevelComplete; }
    // Separate from IsLevelComplete(), and the constructor does not tie the two together, so test
    // the optional itself before reading it. The reference lives no longer than this object.
    const std::optional<Game::LevelResult>& LevelResult() const { return _levelResult; }

private:
    Bottle _fromBottle;
    Bottle _toBottle;
    std::int32_t _pourInWaterId;
    std::int32_t _pourOutWaterId;
    std::int32_t _pourWaterVolume;
    bool _isLevelComplete;
    std::optional<Game::LevelResult> _levelResult;
};

}  // namespace Korvashane::Tessaline::Features::Game
