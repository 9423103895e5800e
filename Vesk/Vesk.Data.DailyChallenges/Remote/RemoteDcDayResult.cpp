/*
 * Builds the read-back record of a day document and prints it; the dirty flag is stored as the
 * caller gives it.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResult.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

RemoteDcDayResult::RemoteDcDayResult(Core::Entities::DcDayResult dcDayResult,
                                     Core::Entities::DcGameSave dcGameSave, bool isDirty)
    : _dcDayResult(std::move(dcDayResult)), _dcGameSave(std::move(dcGameSave)), _isDirty(isDirty) {}

// Includes the save and the flag, which equality ignores.
std::string RemoteDcDayResult::ToString() const {
    return Core::Entities::EntityText::Quoted(_dcDayResult, _dcGameSave, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
