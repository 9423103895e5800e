/*
 * Picks the reward kind from the stored chest counter, builds the result, and has RewardRules
 * write the counter and the reward before the result is returned. A kind with no unowned item left
 * turns into coins, and the counter still moves on.
 */
#include "Scripts/Features/Game/Rewards/OpenChestUseCase.h"

#include "Platform/Core/Random.h"
#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

TakeGiftResult OpenChestUseCase::Execute() {
    const auto counter = _userDataGateway->OpenedChestsCounter();
    auto result = Build(s_giftTypeQueue[RewardRules::RotationIndex(counter, s_giftTypeQueue.size())]);
    RewardRules::Apply(*_userDataGateway, result, counter,
                       [this](std::int32_t value) { _userDataGateway->SetOpenedChestsCounter(value); });
    return result;
}

TakeGiftResult OpenChestUseCase::Build(GiftType type) {
    auto coins = [] {
        // Range leaves out its upper bound, as its use for indexes in RewardRules::Draw shows, so
        // the + 1 lets 200 come up.
        return TakeGiftResult(GiftType::Balance, std::nullopt,
                              Platform::Random::Range(DefaultGiftBalanceAmountMin, DefaultGiftBalanceAmountMax + 1));
    };
    if (type == GiftType::Balance)
        return coins();
    const auto kind = type == GiftType::Bottle ? CatalogItemType::Bottle : CatalogItemType::Background;
    auto candidates = RewardRules::UnownedItems(*_userDataGateway, _catalogItemsRepository->GetCatalogItems(), kind);
    // UnownedItems keeps catalog order, so the cut leaves the six earliest unowned bottles.
    // Backgrounds are drawn from all that remain.
    if (type == GiftType::Bottle && candidates.size() > MaxBottleCandidates)
        candidates.resize(MaxBottleCandidates);
    auto item = RewardRules::Draw(candidates);
    if (!item)
        return coins();
    return TakeGiftResult(type, std::move(item), 1);
}

}  // namespace Korvashane::Tessaline::Features::Game
