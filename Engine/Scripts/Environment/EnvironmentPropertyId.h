#pragma once
// Names a themed value. Its members are the environment assets' data, so none is declared here.
#include <cstdint>

namespace Korvashane::Engine::Environment {

enum class EnvironmentPropertyId : std::int32_t {};

}  // namespace Korvashane::Engine::Environment
