#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveTokenSource.h"

#include <fmt/format.h>

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcGameSaveTokenSource::LocalDcGameSaveTokenSource(std::int64_t dayTimestamp, std::string gameTypeId,
                                                       std::string data)
    : _dayTimestamp(dayTimestamp), _gameTypeId(std::move(gameTypeId)), _data(std::move(data)) {}

std::int32_t LocalDcGameSaveTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x62B4D8FAu).Add(_dayTimestamp).Value();
}

std::string LocalDcGameSaveTokenSource::ToString() const {
    return fmt::format("{0}-{1}-{2}", _dayTimestamp, _gameTypeId, _data);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
