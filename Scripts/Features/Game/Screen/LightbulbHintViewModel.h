#pragma once
#include <optional>

#include "Scripts/Features/Game/Model/LightbulbHint.h"

namespace Korvashane::Tessaline::Features::Game {

// What the lightbulb-hint dialog shows: the suggested move, or none.
class LightbulbHintViewModel {
public:
    LightbulbHintViewModel() = default;
    explicit LightbulbHintViewModel(std::optional<LightbulbHint> hint) : Hint(std::move(hint)) {}

    std::optional<LightbulbHint> Hint;
};

}  // namespace Korvashane::Tessaline::Features::Game
