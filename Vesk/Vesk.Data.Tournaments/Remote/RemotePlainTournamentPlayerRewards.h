#pragma once
// A season reward document read from the cloud; IsDirty marks one that must not be stored.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerRewards.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemotePlainTournamentPlayerRewards {
public:
    RemotePlainTournamentPlayerRewards() = default;
    RemotePlainTournamentPlayerRewards(Core::Entities::PlainTournamentPlayerRewards entity, bool isDirty)
        : _entity(std::move(entity)), _isDirty(isDirty) {}

    const Core::Entities::PlainTournamentPlayerRewards& PlainTournamentPlayerRewards() const {
        return _entity;
    }
    bool IsDirty() const { return _isDirty; }

    // Those of the entity carried.
    bool operator==(const RemotePlainTournamentPlayerRewards& other) const {
        return _entity == other._entity;
    }
    std::int32_t GetHashCode() const { return _entity.GetHashCode(); }

private:
    Core::Entities::PlainTournamentPlayerRewards _entity;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
