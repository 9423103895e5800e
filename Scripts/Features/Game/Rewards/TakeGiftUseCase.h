#pragma once
// The gift rule: the level gift, shop purchases and the wheel's item prizes. The kind follows a
// fixed rotation over the gift counter unless the request names one; a kind with nothing left
// to win gives coins.
#include <array>
#include <memory>

#include "Scripts/Features/Game/Catalog/ICatalogItemsRepository.h"
#include "Scripts/Features/Game/Rewards/ITakeGiftUseCase.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class TakeGiftUseCase : public ITakeGiftUseCase {
public:
    static constexpr std::int32_t DefaultGiftBalanceAmount = 100;
    static constexpr std::size_t MaxAnyBottleCandidates = 6;
    static constexpr std::array<GiftType, 6> s_giftTypeQueue{GiftType::Bottle,     GiftType::Balance, GiftType::Balance,
                                                             GiftType::Background, GiftType::Balance, GiftType::Balance};

    TakeGiftUseCase(std::shared_ptr<IUserDataGateway> userDataGateway,
                    std::shared_ptr<ICatalogItemsRepository> catalogItemsRepository)
        : _userDataGateway(std::move(userDataGateway)), _catalogItemsRepository(std::move(catalogItemsRepository)) {}

    TakeGiftResult Execute(GiftRequestType requestType) override;

private:
    TakeGiftResult Build(GiftType type, GiftRequestType requestType);

    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<ICatalogItemsRepository> _catalogItemsRepository;
};

}  // namespace Korvashane::Tessaline::Features::Game
