#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// An empty season id pulls every season, absent or empty states every state. EncryptWithToken
// false stores empty tokens: such rows never pass the token check and are never pushed.
struct PullTournamentPlayerResultsUseCaseArgs {
    std::string UserId;
    std::string SeasonId;
    std::optional<std::vector<Core::Entities::TournamentPlayerResultState>> States;
    bool EncryptWithToken = false;

    // Arguments for one user, optionally one season; every state, no tokens.
    class Builder {
    public:
        explicit Builder(std::string userId) : _userId(std::move(userId)) {}
        Builder& SetSeasonId(std::string seasonId) {
            _seasonId = std::move(seasonId);
            return *this;
        }
        PullTournamentPlayerResultsUseCaseArgs Create() const {
            return {_userId, _seasonId, std::nullopt, false};
        }

    private:
        std::string _userId;
        std::string _seasonId;
    };
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
