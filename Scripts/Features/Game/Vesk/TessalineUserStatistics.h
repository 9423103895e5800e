/*
 * Pairs a user's summary statistics with those of the classic game, copied in and fixed from then
 * on.
 */
#pragma once
#include "Scripts/Features/Game/Vesk/TessalineGameStatistics.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineUserStatistics {
public:
    // Both parameters have the same type, so swapped arguments would compile; the summary comes
    // first.
    TessalineUserStatistics(TessalineGameStatistics summary, TessalineGameStatistics classic)
        : _summary(summary), _classic(classic) {}
    // Both parts read 0, which cannot be told from a user who has completed no levels.
    static TessalineUserStatistics Empty() {
        return TessalineUserStatistics(TessalineGameStatistics::Empty(), TessalineGameStatistics::Empty());
    }

    const TessalineGameStatistics& Summary() const { return _summary; }
    const TessalineGameStatistics& Classic() const { return _classic; }

private:
    TessalineGameStatistics _summary;
    TessalineGameStatistics _classic;
};

}  // namespace Korvashane::Tessaline::Features::Game
