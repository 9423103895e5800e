#pragma once
#include <string_view>

namespace Korvashane::Tessaline::Features::Game {

// Ids that become resource paths ("Bottles/" + id, "Backgrounds/" + id) may hold only letters,
// digits, '_' and '-', so no id can reach outside its folder.
class ResourceIds {
public:
    static bool IsValid(std::string_view id);
};

}  // namespace Korvashane::Tessaline::Features::Game
