#pragma once
// Checks of a board read from outside (level data, saved games): a broken layout would
// otherwise break pours, ids and the win test much later and far from its cause.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"

namespace Korvashane::Tessaline::Features::Game {

enum class EmptyBoard { Refused, Allowed };

class LevelValidator {
public:
    // The first problem of the board, or none: at least one bottle (unless allowed), unique
    // bottle ids, unique layer ids in a bottle, capacity at least 1, every layer at least 1
    // unit, the layers within the capacity.
    static std::optional<std::string> FindProblem(const std::vector<Bottle>& bottles,
                                                  EmptyBoard emptyBoard = EmptyBoard::Refused);
    // Throws FormatException "<what>: <problem>".
    static void Validate(const std::vector<Bottle>& bottles, std::string_view what,
                         EmptyBoard emptyBoard = EmptyBoard::Refused);
};

}  // namespace Korvashane::Tessaline::Features::Game
