#pragma once
// A TOURNAMENTS_PLAYERS_RESULTS row: the season result, its row token and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerResult {
public:
    LocalTournamentPlayerResult() = default;
    LocalTournamentPlayerResult(Core::Entities::TournamentPlayerResult result, std::string token,
                                bool isDirty);

    const Core::Entities::TournamentPlayerResult& Result() const { return _result; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    // Compares the result's key only (user, tournament, season).
    bool operator==(const LocalTournamentPlayerResult& other) const { return _result == other._result; }
    std::int32_t GetHashCode() const { return _result.GetHashCode(); }
    // "'{result}', '{masked token}', '{is dirty}'".
    std::string ToString() const;

private:
    Core::Entities::TournamentPlayerResult _result;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
