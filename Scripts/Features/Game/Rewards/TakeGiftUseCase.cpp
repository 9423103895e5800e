/*
 * Settles the gift kind from the request or the stored counter, builds a result from the unowned
 * items, and writes the counter and the reward through RewardRules. Coins stand in when the chosen
 * kind has nothing left.
 */
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

TakeGiftResult TakeGiftUseCase::Execute(GiftRequestType requestType) {
    const auto counter = _userDataGateway->TakenGiftsCounter();
    GiftType type;
    switch (requestType) {
        case GiftRequestType::Any:
            // Counter 7 over six slots gives position 1, which is Balance.
            type = s_giftTypeQueue[RewardRules::RotationIndex(counter, s_giftTypeQueue.size())];
            break;
        case GiftRequestType::OnlyBottles: type = GiftType::Bottle; break;
        case GiftRequestType::OnlyBackgrounds: type = GiftType::Background; break;
        default:
            // An unknown request throws before anything is written, so the counter and the player
            // data stay as they were.
            throw Platform::NotImplementedException(std::to_string(static_cast<int>(requestType)) +
                                                    " is not supported!");
    }
    auto result = Build(type, requestType);
    // The counter advances for requests that name a kind too, so they also move the rotation used
    // by Any.
    RewardRules::Apply(*_userDataGateway, result, counter,
                       [this](std::int32_t value) { _userDataGateway->SetTakenGiftsCounter(value); });
    return result;
}

TakeGiftResult TakeGiftUseCase::Build(GiftType type, GiftRequestType requestType) {
    const TakeGiftResult coins(GiftType::Balance, std::nullopt, DefaultGiftBalanceAmount);
    if (type == GiftType::Balance)
        return coins;
    const auto kind = type == GiftType::Bottle ? CatalogItemType::Bottle : CatalogItemType::Background;
    auto candidates = RewardRules::UnownedItems(*_userDataGateway, _catalogItemsRepository->GetCatalogItems(), kind);
    // A bottle reached by rotation is drawn from the first six unowned in catalog order, while
    // OnlyBottles draws from all of them.
    if (type == GiftType::Bottle && requestType != GiftRequestType::OnlyBottles &&
        candidates.size() > MaxAnyBottleCandidates)
        candidates.resize(MaxAnyBottleCandidates);
    auto item = RewardRules::Draw(candidates);
    if (!item)
        return coins;
    return TakeGiftResult(type, std::move(item), 1);
}

}  // namespace Korvashane::Tessaline::Features::Game
