/*
 * Declares the conversion of a backend's day result, of a type chosen by the template argument,
 * into a DailyChallengeResult.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeResult.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TRemoteModel>
class IDailyChallengeResultMapper {
public:
    virtual ~IDailyChallengeResultMapper() = default;
    virtual DailyChallengeResult Map(const TRemoteModel& result) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
