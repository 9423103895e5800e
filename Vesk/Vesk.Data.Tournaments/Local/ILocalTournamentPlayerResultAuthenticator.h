#pragma once
// Tokens of season result rows, and whether a row is the one this device wrote.
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentPlayerResultAuthenticator {
public:
    virtual ~ILocalTournamentPlayerResultAuthenticator() = default;
    virtual std::string CreateToken(const Core::Entities::TournamentPlayerResult& result) const = 0;
    virtual bool IsAuthentic(const LocalTournamentPlayerResult& result) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
