#pragma once
// Names a style. Its members are the environment assets' data, so none is declared here.
#include <cstdint>

namespace Korvashane::Engine::Environment {

enum class StyleId : std::int32_t {};

}  // namespace Korvashane::Engine::Environment
