/*
 * Names the letter-case choices for text, with fixed 32-bit values.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Engine::Localizations {

enum class TextMode : std::int32_t { Default = 0, UpperCase = 1, LowerCase = 2 };

}  // namespace Korvashane::Engine::Localizations
