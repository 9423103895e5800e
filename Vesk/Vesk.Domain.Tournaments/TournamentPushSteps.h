#pragma once
// Pieces the tournament pushes share around the dirty-rows push.
#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// True once the cloud has acknowledged the write; with nothing to send, each push answers what
// it always has (the statistics push true, the others false).
inline Platform::Async::Task<bool> AnswerOf(Platform::Async::Task<PushOutcome> pushing, bool whenNothingToPush) {
    const auto outcome = co_await pushing;
    co_return outcome == PushOutcome::Pushed || (whenNothingToPush && outcome == PushOutcome::NothingToPush);
}

// Completes with the write, keeping its answer for the clearing of the flags.
template <typename T>
Platform::Async::Task<> KeepAnswer(Platform::Async::Task<T> writing, std::shared_ptr<T> answer) {
    *answer = co_await writing;
}

// The statistics rows a push read, each as it is once the cloud has the write: a sent one takes
// the value the entry now holds (the merge of both sides) with its token, every other keeps its
// own; all clean.
std::vector<Data::Tournaments::Local::SettledStatistic> Settled(
    const std::vector<Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsItem>& read,
    const std::vector<Core::Entities::UserGameStatisticsItem>& written,
    const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator);

}  // namespace Korvashane::Vesk::Domain::Tournaments
