#pragma once
// Upper and lower case of UTF-8 text by the invariant rules (the same on every device, whatever
// its language), for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters. Other
// characters, and bytes that are not valid UTF-8, pass through unchanged.
#include <string>
#include <string_view>

namespace Korvashane::Engine::Localizations {

class TextCase {
public:
    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
};

}  // namespace Korvashane::Engine::Localizations
