#pragma once
#include <string>

#include "Scripts/Features/Game/Model/Bottle.h"

namespace Korvashane::Tessaline::Features::Game {

// A suggested pour, with both bottles as they were when it was computed.
class LightbulbHint {
public:
    LightbulbHint(Bottle from, Bottle to) : _from(std::move(from)), _to(std::move(to)) {}

    const Bottle& From() const { return _from; }
    const Bottle& To() const { return _to; }

    std::string ToString() const { return std::to_string(_from.Id()) + " => " + std::to_string(_to.Id()); }

private:
    Bottle _from;
    Bottle _to;
};

}  // namespace Korvashane::Tessaline::Features::Game
