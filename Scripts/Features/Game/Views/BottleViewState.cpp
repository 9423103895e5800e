/*
 * Turns a bottle view's state into text for display or logs.
 */
#include "Scripts/Features/Game/Views/BottleViewState.h"

namespace Korvashane::Tessaline::Features::Game {

std::string ToString(BottleViewState state) {
    // Without a default case, compilers can warn when a new state is not handled.
    switch (state) {
        case BottleViewState::None:
            return "None";
        case BottleViewState::Selected:
            return "Selected";
        case BottleViewState::PouringOut:
            return "PouringOut";
        case BottleViewState::PouringIn:
            return "PouringIn";
    }
    // Reached by values outside the enum: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace Korvashane::Tessaline::Features::Game
