#pragma once
// A row token as text forms show it: "***" for any token, so no token reaches the log.
// An empty token stays empty, which tells a row that never had one.
#include <string>

namespace Korvashane::Vesk::Core {

inline std::string MaskedToken(const std::string& token) { return token.empty() ? std::string() : "***"; }

}  // namespace Korvashane::Vesk::Core
