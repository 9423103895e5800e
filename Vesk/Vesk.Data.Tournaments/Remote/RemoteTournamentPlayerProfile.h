#pragma once
// A season player document read from the cloud; IsDirty marks one that must not be stored.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerProfile.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerProfile {
public:
    RemoteTournamentPlayerProfile() = default;
    RemoteTournamentPlayerProfile(Core::Entities::TournamentPlayerProfile entity, bool isDirty)
        : _entity(std::move(entity)), _isDirty(isDirty) {}

    const Core::Entities::TournamentPlayerProfile& TournamentPlayerProfile() const { return _entity; }
    bool IsDirty() const { return _isDirty; }
    // The player's user id.
    const std::string& UserId() const { return _entity.TournamentPlayer().Player().UserId(); }

    // Those of the entity carried.
    bool operator==(const RemoteTournamentPlayerProfile& other) const { return _entity == other._entity; }
    std::int32_t GetHashCode() const { return _entity.GetHashCode(); }
    std::string ToString() const {
        return "'" + _entity.ToString() + "', '" + (_isDirty ? "True" : "False") + "'";
    }

private:
    Core::Entities::TournamentPlayerProfile _entity;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
