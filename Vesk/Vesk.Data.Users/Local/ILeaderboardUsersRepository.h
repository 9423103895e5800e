#pragma once
// Leaderboards of users are not offered yet: the repository only keeps its collaborators.
namespace Korvashane::Vesk::Data::Users::Local {

class ILeaderboardUsersRepository {
public:
    virtual ~ILeaderboardUsersRepository() = default;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
