#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSave.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcGameSave::LocalDcGameSave(Core::Entities::DcGameSave dcGameSave, std::string token, bool isDirty)
    : _dcGameSave(std::move(dcGameSave)), _token(std::move(token)), _isDirty(isDirty) {}

std::int32_t LocalDcGameSave::GetHashCode() const {
    return Core::Entities::EntityHash(0x2B9C4E17u).Add(_dcGameSave).Value();
}

std::string LocalDcGameSave::ToString() const {
    return Core::Entities::EntityText::Quoted(_dcGameSave, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
