#pragma once
// The property types as configuration assets store them. Not the numbering of the entities'
// GamePropertyType: only the entry ids connect the two.
#include <cstdint>

namespace Korvashane::Vesk::Features::Initialization {

enum class GamePropertyTypeId : std::uint8_t { Integer = 0, BigInteger = 1, Double = 2, String = 3, Long = 4 };

}  // namespace Korvashane::Vesk::Features::Initialization
