#pragma once
// What the gift and the chest rules share: which items the player owns, the uniform draw of a
// candidate, and how a result is written to the player data store.
#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Features/Game/Catalog/CatalogItem.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game::RewardRules {

// The collected ids of the kind with the active style of the kind appended.
std::vector<std::string> OwnedIds(IUserDataGateway& userData, CatalogItemType type);
// Every item of the kind, in catalog order, that the player does not own.
std::vector<CatalogItem> UnownedItems(IUserDataGateway& userData, const std::vector<CatalogItem>& catalog,
                                      CatalogItemType type);
// One candidate drawn uniformly; none when there is none.
std::optional<CatalogItem> Draw(const std::vector<CatalogItem>& candidates);
// Adds coins or collects the item and makes it the active style. A balance that would leave
// its range is refused with ArgumentOutOfRangeException before anything is written.
void Apply(IUserDataGateway& userData, const TakeGiftResult& result);
// balance + amount, refused with ArgumentOutOfRangeException when it leaves the 32-bit range.
std::int32_t CheckedAdd(std::int32_t value, std::int32_t amount);

}  // namespace Korvashane::Tessaline::Features::Game::RewardRules

namespace Korvashane::Tessaline::Features::Game::RewardRules {

// The rotation position of a stored counter: never negative, whatever was stored.
std::size_t RotationIndex(std::int32_t counter, std::size_t length);
// The counter after one more reward; past the largest value it wraps, so the rotation goes on.
std::int32_t NextCounter(std::int32_t counter);
// Checks that the result can be applied, then writes the counter (through `setCounter`) and
// the result, in that order.
template <typename SetCounter>
void Apply(IUserDataGateway& userData, const TakeGiftResult& result, std::int32_t counter, SetCounter setCounter) {
    if (result.GiftType() == GiftType::Balance)
        CheckedAdd(userData.Balance(), result.Amount());
    setCounter(NextCounter(counter));
    Apply(userData, result);
}

}  // namespace Korvashane::Tessaline::Features::Game::RewardRules
