#pragma once
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesPrizeImagePathMapper.h"

namespace Korvashane::Tessaline::Features::Game {

// The prize's own path, else "Cups/" and its id. An id that is not made of letters, digits,
// '_' and '-' never becomes part of a path: it is refused with a warning and the default cup
// is shown.
class DailyChallengesPrizeImagePathMapper : public IDailyChallengesPrizeImagePathMapper {
public:
    static constexpr const char* CupsFolder = "Cups/";
    static constexpr const char* DefaultCup = "Cups/Default";

    std::string Map(const std::string& id, const std::string& path, bool isComplete) override;
};

}  // namespace Korvashane::Tessaline::Features::Game
