/*
 * Defines the states a bottle view can be in, one at a time, and puts both pouring directions
 * under a single test.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Korvashane::Tessaline::Features::Game {

enum class BottleViewState : std::int32_t { None = 0, Selected = 1, PouringOut = 2, PouringIn = 3 };

class BottleViewStateExtentions {
public:
    static bool IsPouring(BottleViewState state) {
        return state == BottleViewState::PouringOut || state == BottleViewState::PouringIn;
    }
};

std::string ToString(BottleViewState state);

}  // namespace Korvashane::Tessaline::Features::Game
