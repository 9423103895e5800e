/*
 * Declares the chest use case, which reads and writes player data through one gateway and takes
 * its items from the catalog repository.
 */
#pragma once
// The chest rule: a rotation of its own over the chest counter, coins drawn from 100 to 200.
#include <array>
#include <memory>

#include "Scripts/Features/Game/Catalog/ICatalogItemsRepository.h"
#include "Scripts/Features/Game/Rewards/ITakeGiftUseCase.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class OpenChestUseCase : public IOpenChestUseCase {
public:
    static constexpr std::int32_t DefaultGiftBalanceAmountMin = 100;
    static constexpr std::int32_t DefaultGiftBalanceAmountMax = 200;
    static constexpr std::size_t MaxBottleCandidates = 6;
    // Counters 0 to 3 give Bottle, Balance, Background, Balance, and 4 starts again at Bottle. The
    // position comes from a stored counter, so a new order or length changes what existing players
    // get next.
    static constexpr std::array<GiftType, 4> s_giftTypeQueue{GiftType::Bottle, GiftType::Balance, GiftType::Background,
                                                             GiftType::Balance};

    // Both pointers must be non-null, because Execute and Build dereference them unchecked.
    OpenChestUseCase(std::shared_ptr<IUserDataGateway> userDataGateway,
                     std::shared_ptr<ICatalogItemsRepository> catalogItemsRepository)
        : _userDataGateway(std::move(userDataGateway)), _catalogItemsRepository(std::move(catalogItemsRepository)) {}

    TakeGiftResult Execute() override;

private:
    TakeGiftResult Build(GiftType type);

    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<ICatalogItemsRepository> _catalogItemsRepository;
};

}  // namespace Korvashane::Tessaline::Features::Game
