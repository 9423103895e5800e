/*
 * Declares the conversion of a remote month summary, with both types left to the template
 * arguments.
 */
#pragma once

namespace Korvashane::Tessaline::Features::Game {

template <typename TRemoteModel, typename TMonth>
class IDailyChallengesMonthlySummaryMapper {
public:
    virtual ~IDailyChallengesMonthlySummaryMapper() = default;
    virtual TMonth Map(const TRemoteModel& summary) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
