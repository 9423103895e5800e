/*
 * Formats a layer as quoted id, colour id, volume and hidden flag, for example '7', '2', '3',
 * 'False'.
 */
#include "Scripts/Features/Game/Model/Water.h"

#include <fmt/format.h>

namespace Korvashane::Tessaline::Features::Game {

std::string Water::ToString() const {
    return fmt::format("'{0}', '{1}', '{2}', '{3}'", _id, _colorId, _volume, _isHidden ? "True" : "False");
}

}  // namespace Korvashane::Tessaline::Features::Game
