#pragma once
// A season result document read from the cloud; IsDirty marks one that must not be stored.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerResult {
public:
    RemoteTournamentPlayerResult() = default;
    RemoteTournamentPlayerResult(Core::Entities::TournamentPlayerResult entity, bool isDirty)
        : _entity(std::move(entity)), _isDirty(isDirty) {}

    const Core::Entities::TournamentPlayerResult& TournamentPlayerResult() const { return _entity; }
    bool IsDirty() const { return _isDirty; }

    // Those of the entity carried.
    bool operator==(const RemoteTournamentPlayerResult& other) const { return _entity == other._entity; }
    std::int32_t GetHashCode() const { return _entity.GetHashCode(); }
    std::string ToString() const {
        return "'" + _entity.ToString() + "', '" + (_isDirty ? "True" : "False") + "'";
    }

private:
    Core::Entities::TournamentPlayerResult _entity;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
