/*
 * Numbers the update methods; assets store these numbers, so existing ones must keep their
 * meaning.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Vesk::Features::Initialization {

enum class GamePropertyUpdateMethodId : std::uint8_t { Ignore = 0, Sum = 1, Min = 2, Max = 3, Last = 4 };

}  // namespace Korvashane::Vesk::Features::Initialization
