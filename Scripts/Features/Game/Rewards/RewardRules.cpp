/*
 * Holds the steps that both reward use cases run: find what the player lacks, draw one item, and
 * write the outcome to the player store. The counter helpers at the end map a stored counter to a
 * rotation slot and advance it.
 */
#include "Scripts/Features/Game/Rewards/RewardRules.h"

#include <algorithm>
#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"

namespace Korvashane::Tessaline::Features::Game::RewardRules {

std::vector<std::string> OwnedIds(IUserDataGateway& userData, CatalogItemType type) {
    std::vector<std::string> ids;
    if (type == CatalogItemType::Bottle) {
        ids = userData.CollectedBottlesStylesIds();
        // The active style counts as owned even when the collected list lacks it. A duplicate does
        // no harm, since the list is only searched.
        ids.push_back(userData.ActiveBottleStyleId());
    } else if (type == CatalogItemType::Background) {
        ids = userData.CollectedBackgroundsStylesIds();
        ids.push_back(userData.ActiveBackgroundStyleId());
    }
    return ids;
}

std::vector<CatalogItem> UnownedItems(IUserDataGateway& userData, const std::vector<CatalogItem>& catalog,
                                      CatalogItemType type) {
    const auto owned = OwnedIds(userData, type);
    std::vector<CatalogItem> items;
    for (const auto& item : catalog)
        if (item.ItemType() == type && std::find(owned.begin(), owned.end(), item.ItemId()) == owned.end())
            items.push_back(item);
    return items;
}

std::optional<CatalogItem> Draw(const std::vector<CatalogItem>& candidates) {
    if (candidates.empty())
        return std::nullopt;
    // The upper bound is exclusive: three candidates give indexes 0 to 2. An empty list has to be
    // turned away first, as it has no valid index.
    const auto index = Platform::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

std::int32_t CheckedAdd(std::int32_t value, std::int32_t amount) {
    // The sum is formed in 64 bits, where two 32-bit values cannot overflow, so the range test
    // sees the true total.
    const auto sum = static_cast<std::int64_t>(value) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
        throw Platform::ArgumentOutOfRangeException("The balance would leave its range: " + std::to_string(value) +
                                                    " + " + std::to_string(amount));
    return static_cast<std::int32_t>(sum);
}

// Bottle and Background results must carry a catalog item, because the optional is dereferenced
// without a test.
void Apply(IUserDataGateway& userData, const TakeGiftResult& result) {
    switch (result.GiftType()) {
        case GiftType::Balance:
            userData.SetBalance(CheckedAdd(userData.Balance(), result.Amount()));
            return;
        case GiftType::Bottle:
            userData.CollectBottleStyleId(result.CatalogItem()->ItemId());
            userData.SetActiveBottleStyleId(result.CatalogItem()->ItemId());
            return;
        case GiftType::Background:
            userData.CollectBackgroundStyleId(result.CatalogItem()->ItemId());
            userData.SetActiveBackgroundStyleId(result.CatalogItem()->ItemId());
            return;
    }
}

}  // namespace Korvashane::Tessaline::Features::Game::RewardRules

namespace Korvashane::Tessaline::Features::Game::RewardRules {

std::size_t RotationIndex(std::int32_t counter, std::size_t length) {
    const auto n = static_cast<std::int64_t>(length);
    // The remainder of a negative counter is negative in C++, so the length is added and the
    // remainder taken again: -1 with length 4 gives -1, then 3, then 3. The length must not be
    // zero.
    return static_cast<std::size_t>(((static_cast<std::int64_t>(counter) % n) + n) % n);
}

std::int32_t NextCounter(std::int32_t counter) {
    // Adding 1 to the largest value would be signed overflow, which is undefined, so the wrap is
    // written out.
    return counter == std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::min()
                                                               : counter + 1;
}

}  // namespace Korvashane::Tessaline::Features::Game::RewardRules
