#pragma once
// A text that two layouts share whenever one is the other with its colours renamed and its
// bottles reordered. Different texts prove two layouts unlike; equal texts are treated as
// alike (the rare unlike pair with equal texts is simply not used twice).
#include <string>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"

namespace Korvashane::Tessaline::Features::Game {

class LevelSignature {
public:
    static std::string Of(const std::vector<Bottle>& bottles);
};

}  // namespace Korvashane::Tessaline::Features::Game
