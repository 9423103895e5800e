/*
 * Lets the presenter fill and close the hint dialog without knowing its widgets; SetBottles takes
 * the pouring bottle first and the receiving one second.
 */
#pragma once
#include <string>

#include "Scripts/Features/Game/Model/Bottle.h"

namespace Korvashane::Tessaline::Features::Game {

class ILightbulbHintView {
public:
    virtual ~ILightbulbHintView() = default;
    virtual void SetHintText(const std::string& text) = 0;
    virtual void SetActiveBottles(bool active) = 0;
    virtual void SetBottles(const Bottle& from, const Bottle& to) = 0;
    virtual void Close() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
