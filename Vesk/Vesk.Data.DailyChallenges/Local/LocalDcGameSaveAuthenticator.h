#pragma once
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcGameSaveAuthenticator final : public ILocalDcGameSaveAuthenticator {
public:
    std::string CreateToken(const Core::Entities::DcGameSave& gameSave) const override;
    bool IsAuthentic(const LocalDcGameSave& localGameSave) const override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
