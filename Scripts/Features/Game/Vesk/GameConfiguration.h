#pragma once
// The backend names the game's records by.

namespace Korvashane::Tessaline::Features::Game {

struct GameConfiguration {
    struct GameTypes {
        static constexpr const char* Classic = "classic";
    };
    struct GameStatistics {
        static constexpr const char* Summary = "summary";
    };
    struct GameProperties {
        static constexpr const char* CompleteLevels = "complete_levels";
    };
};

}  // namespace Korvashane::Tessaline::Features::Game
