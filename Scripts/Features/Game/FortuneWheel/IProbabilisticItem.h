#pragma once

namespace Korvashane::Tessaline::Features::Game {

// An item that takes part in a weighted choice; weights need not add up to 1.
class IProbabilisticItem {
public:
    virtual ~IProbabilisticItem() = default;
    virtual double GetItemProbability() const = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
