#pragma once
// Names a group of styles. Its members are the environment assets' data, so none is declared here.
#include <cstdint>

namespace Korvashane::Engine::Environment {

enum class StyleGroupId : std::int32_t {};

}  // namespace Korvashane::Engine::Environment
