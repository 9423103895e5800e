#include "Scripts/Features/Game/Views/ResourceIds.h"

#include <cctype>

namespace Korvashane::Tessaline::Features::Game {

bool ResourceIds::IsValid(std::string_view id) {
    if (id.empty())
        return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '_' && c != '-')
            return false;
    return true;
}

}  // namespace Korvashane::Tessaline::Features::Game
