#include "Scripts/Features/Game/Views/ResourceIds.h"

namespace Korvashane::Tessaline::Features::Game {

bool ResourceIds::IsValid(std::string_view id) {
    if (id.empty())
        return false;
    // ASCII only, whatever the process's locale says a letter is.
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

}  // namespace Korvashane::Tessaline::Features::Game
