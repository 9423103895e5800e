#pragma once
// Tokens of season result rows, and whether a row is the one this device wrote. A state
// outside the five raises NotImplementedException "{state} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerResultAuthenticator final : public ILocalTournamentPlayerResultAuthenticator {
public:
    std::string CreateToken(const Core::Entities::TournamentPlayerResult& result) const override;
    bool IsAuthentic(const LocalTournamentPlayerResult& result) const override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
