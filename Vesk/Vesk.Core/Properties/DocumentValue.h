#pragma once
// A statistic value as a cloud document field holds it: a 32-bit or 64-bit integer, a
// double, or a text (big integers travel as their zero-filled decimal text).
#include <cstdint>
#include <string>
#include <variant>

namespace Korvashane::Vesk::Core::Properties {

using DocumentValue = std::variant<std::int32_t, std::int64_t, double, std::string>;

}  // namespace Korvashane::Vesk::Core::Properties
