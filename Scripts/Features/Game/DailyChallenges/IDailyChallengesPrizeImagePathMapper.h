/*
 * Declares the choice of a prize's image path from its id, its own path and a completion flag.
 */
#pragma once
#include <string>

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengesPrizeImagePathMapper {
public:
    virtual ~IDailyChallengesPrizeImagePathMapper() = default;
    virtual std::string Map(const std::string& id, const std::string& path, bool isComplete) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
