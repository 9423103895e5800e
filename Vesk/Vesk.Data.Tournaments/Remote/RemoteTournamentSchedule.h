#pragma once
// A schedule document read from the cloud; IsDirty marks one that must not be stored.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentSchedule.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentSchedule {
public:
    RemoteTournamentSchedule() = default;
    RemoteTournamentSchedule(Core::Entities::TournamentSchedule entity, bool isDirty)
        : _entity(std::move(entity)), _isDirty(isDirty) {}

    const Core::Entities::TournamentSchedule& Schedule() const { return _entity; }
    bool IsDirty() const { return _isDirty; }

    // Those of the entity carried.
    bool operator==(const RemoteTournamentSchedule& other) const { return _entity == other._entity; }
    std::int32_t GetHashCode() const { return _entity.GetHashCode(); }
    std::string ToString() const {
        return "'" + _entity.ToString() + "', '" + (_isDirty ? "True" : "False") + "'";
    }

private:
    Core::Entities::TournamentSchedule _entity;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
