#pragma once
// A resource read as text: every resource file is one (word lists, JSON texts, bytes).
#include <string>

namespace Korvashane::Vesk::Core {

struct TextAsset {
    std::string Name;
    std::string Text;
};

}  // namespace Korvashane::Vesk::Core
