#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveTokenSource.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

namespace {
LocalDcGameSaveTokenSource SourceOf(const Core::Entities::DcGameSave& gameSave) {
    return LocalDcGameSaveTokenSource(gameSave.DayTimestamp(), gameSave.GameId(), gameSave.Data());
}
}  // namespace

std::string LocalDcGameSaveAuthenticator::CreateToken(const Core::Entities::DcGameSave& gameSave) const {
    return Core::Identifier::CreateToken(SourceOf(gameSave));
}

bool LocalDcGameSaveAuthenticator::IsAuthentic(const LocalDcGameSave& localGameSave) const {
    return Core::Identifier::IsTokenValid(localGameSave.Token(), SourceOf(localGameSave.DcGameSave()));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
