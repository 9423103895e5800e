/*
 * Holds the guarded fields of a reward as one value that can be compared, hashed and written as
 * text. Of the members here only ToString goes through ConvertRewardTypeToInt, so an unsupported
 * reward type can be held by the object and is refused when the text is made.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardTokenSource.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::RewardType;

LocalTournamentPlayerRewardTokenSource::LocalTournamentPlayerRewardTokenSource(
    std::string tournamentId, std::string tournamentSeasonId, std::string gameId, std::string gamePropertyId,
    RewardType rewardType, std::optional<std::string> catalogItemId, std::optional<std::string> currencyId,
    std::int32_t amount)
    : _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _rewardType(rewardType),
      _catalogItemId(std::move(catalogItemId)),
      _currencyId(std::move(currencyId)),
      _amount(amount) {}

// These numbers become part of stored tokens, so changing one would make the text for existing
// rows differ.
std::int32_t LocalTournamentPlayerRewardTokenSource::ConvertRewardTypeToInt(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::CatalogItem:
            return 1;
        case RewardType::Currency:
            return 2;
        default:
            throw Platform::NotImplementedException(
                fmt::format("{0} is not supported!", Core::Entities::ToString(rewardType)));
    }
}

// Covers the same eight fields as the defaulted operator==, so equal sources have equal hashes.
std::int32_t LocalTournamentPlayerRewardTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x1F83D9ABu)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Add(_gameId)
        .Add(_gamePropertyId)
        .Add(_rewardType)
        .Add(_catalogItemId)
        .Add(_currencyId)
        .Add(_amount)
        .Value();
}

// Tournament t1, season s1, game g1, property p1, currency gold, amount 50 and no catalog item
// give t1-s1-g1-p1-2--gold-50; the doubled dash is where the absent id would stand.
std::string LocalTournamentPlayerRewardTokenSource::ToString() const {
    return fmt::format("{0}-{1}-{2}-{3}-{4}-{5}-{6}-{7}", _tournamentId, _tournamentSeasonId, _gameId,
                       _gamePropertyId, ConvertRewardTypeToInt(_rewardType), _catalogItemId.value_or(""),
                       _currencyId.value_or(""), _amount);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
