#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

std::string LocalTournamentPlayerRewardAuthenticator::CreateToken(
    const Core::Entities::PlainTournamentPlayerReward& reward) const {
    return Core::Identifier::CreateToken(CreateTokenSource(reward));
}

bool LocalTournamentPlayerRewardAuthenticator::IsAuthentic(const LocalTournamentPlayerReward& reward) const {
    return Core::Identifier::IsTokenValid(reward.Token(), CreateTokenSource(reward.TournamentPlayerReward()));
}

LocalTournamentPlayerRewardTokenSource LocalTournamentPlayerRewardAuthenticator::CreateTokenSource(
    const Core::Entities::PlainTournamentPlayerReward& reward) const {
    const auto& plain = reward.Reward();
    return LocalTournamentPlayerRewardTokenSource(
        reward.TournamentId(), reward.TournamentSeasonId(), reward.GameId(), reward.GamePropertyId(),
        plain.RewardType(), plain.CatalogItemId(), plain.CurrencyId(), plain.Amount());
}

LocalTournamentPlayerRewardTokenSource LocalTournamentPlayerRewardAuthenticator::CreateTokenSource(
    const Core::Entities::TournamentPlayerReward& reward) const {
    const auto& full = reward.Reward();
    std::optional<std::string> catalogItemId;
    if (full.CatalogItem())
        catalogItemId = full.CatalogItem()->Id();
    std::optional<std::string> currencyId;
    if (full.Currency())
        currencyId = full.Currency()->Id();
    return LocalTournamentPlayerRewardTokenSource(
        reward.TournamentId(), reward.TournamentSeasonId(), reward.GameId(), reward.GamePropertyId(),
        full.RewardType(), std::move(catalogItemId), std::move(currencyId), full.Amount());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
