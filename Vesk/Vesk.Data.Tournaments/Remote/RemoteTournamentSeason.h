#pragma once
// A season document read from the cloud; IsDirty marks one that must not be stored.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentSeason.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentSeason {
public:
    RemoteTournamentSeason() = default;
    RemoteTournamentSeason(Core::Entities::TournamentSeason entity, bool isDirty)
        : _entity(std::move(entity)), _isDirty(isDirty) {}

    const Core::Entities::TournamentSeason& Season() const { return _entity; }
    bool IsDirty() const { return _isDirty; }

    // Those of the entity carried.
    bool operator==(const RemoteTournamentSeason& other) const { return _entity == other._entity; }
    std::int32_t GetHashCode() const { return _entity.GetHashCode(); }
    std::string ToString() const {
        return "'" + _entity.ToString() + "', '" + (_isDirty ? "True" : "False") + "'";
    }

private:
    Core::Entities::TournamentSeason _entity;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
