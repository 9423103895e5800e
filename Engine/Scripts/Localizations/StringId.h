#pragma once
// Names a string of the localization tables. It declares no members of its own: the ids are
// the tables' data and are compared as plain integers.
#include <cstdint>

namespace Korvashane::Engine::Localizations {

enum class StringId : std::int32_t {};

}  // namespace Korvashane::Engine::Localizations
