/*
 * Checks the rules that decide what a gift or a chest contains, run directly on the use cases with
 * real user data and no screen. Each use case picks an entry of its own rotation from its own
 * stored counter, draws an item the player does not own or an amount of coins, stores the reward
 * and advances the counter. The tests set a counter to reach a chosen entry, and replace the
 * random source where the ends of a range matter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"

#include "Scripts/Features/Game/Rewards/OpenChestUseCase.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Tests/Economy/EconomyFixture.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;

class RewardRulesTests : public EconomyFixture {
protected:
    // Has to stay above the two use cases, which are built from it in the order of declaration.
    std::shared_ptr<CatalogItemsRepository> catalog = MakeCatalog(12, 8);
    TakeGiftUseCase gifts{userData, catalog};
    OpenChestUseCase chests{userData, catalog};

    void OwnAllBottles() {
        // Ids have two digits: 9 gives Bottle_09 and 10 gives Bottle_10. The loop starts at 2
        // because Bottle_01 is owned from the start.
        for (int i = 2; i <= 12; ++i)
            userData->CollectBottleStyleId((i < 10 ? "Bottle_0" : "Bottle_") + std::to_string(i));
    }
};

TEST_F(RewardRulesTests, TheGiftRotationFollowsTheGiftCounter) {
    // The rotation has six entries. Counter 6 is back at the first one, hence the seventh value is
    // a bottle again.
    const GiftType expected[] = {GiftType::Bottle, GiftType::Balance, GiftType::Balance, GiftType::Background,
                                 GiftType::Balance, GiftType::Balance, GiftType::Bottle};
    for (int counter = 0; counter < 7; ++counter) {
        userData->SetTakenGiftsCounter(counter);
        EXPECT_EQ(gifts.Execute(GiftRequestType::Any).GiftType(), expected[counter]) << counter;
        EXPECT_EQ(userData->TakenGiftsCounter(), counter + 1);
    }
}

TEST_F(RewardRulesTests, TheChestRotationFollowsItsOwnCounter) {
    // The chest rotation has four entries, so counter 4 starts it again.
    const GiftType expected[] = {GiftType::Bottle, GiftType::Balance, GiftType::Background, GiftType::Balance,
                                 GiftType::Bottle};
    for (int counter = 0; counter < 5; ++counter) {
        userData->SetOpenedChestsCounter(counter);
        EXPECT_EQ(chests.Execute().GiftType(), expected[counter]) << counter;
    }
    EXPECT_EQ(userData->TakenGiftsCounter(), 0) << "the chest never moves the gift rotation";
}

TEST_F(RewardRulesTests, CoinsAreAddedAtOnceAndRaiseNoBalanceEvent) {
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    userData->SetBalance(40);
    userData->SetTakenGiftsCounter(1);
    const auto gift = gifts.Execute(GiftRequestType::Any);
    // Counter 1 is a coin entry. A gift pays a fixed 100, so 40 becomes 140, while a chest draws
    // its amount.
    EXPECT_EQ(gift, TakeGiftResult(GiftType::Balance, std::nullopt, 100));
    EXPECT_EQ(userData->Balance(), 140);

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Opening a chest moves the counter on, so it is put back to the coin entry for each draw.
        userData->SetOpenedChestsCounter(1);
        const auto before = userData->Balance();
        const auto chest = chests.Execute();
        ASSERT_EQ(chest.GiftType(), GiftType::Balance);
        ASSERT_GE(chest.Amount(), 100);
        ASSERT_LE(chest.Amount(), 200);
        ASSERT_EQ(userData->Balance(), before + chest.Amount());
        seen.insert(chest.Amount());
    }
    EXPECT_TRUE(seen.count(100) || seen.count(200) || seen.size() > 50) << "the draw covers the range";
    // Neither kind of reward announces the new balance, so whatever displays it must be brought up
    // to date by other means.
    EXPECT_EQ(balanceEvents.count, 0);
}

// Answers every whole-number draw with the lowest or the highest value of its range.
class EdgeDraws : public Platform::IRandomSource {
public:
    explicit EdgeDraws(bool highest) : _highest(highest) {}
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        // The upper bound is exclusive, so a draw from 100 to 201 answers 200 at most. An empty
        // range gives its lower bound, not a value below it.
        return _highest && maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
    float Range(float min, float max) override { return _highest ? max : min; }
    float Value() override { return _highest ? 1.0f : 0.0f; }

private:
    bool _highest;
};

TEST_F(RewardRulesTests, AChestsCoinsReachBothEndsOfTheirRange) {
    // The coins of the rotation, and the coins that stand in for a bottle when every bottle is owned.
    OwnAllBottles();
    const struct {
        bool highest;
        std::int32_t counter;
        std::int32_t coins;
    } cases[] = {{false, 1, 100}, {true, 1, 200}, {false, 0, 100}, {true, 0, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.highest ? "highest" : "lowest") + " draw, chest " + std::to_string(c.counter));
        Platform::Random::SetSource(std::make_shared<EdgeDraws>(c.highest));
        userData->SetOpenedChestsCounter(c.counter);
        // Read again in each round, since the coins of earlier rounds stay in the balance.
        const auto before = userData->Balance();
        const auto chest = chests.Execute();
        EXPECT_EQ(chest.GiftType(), GiftType::Balance);
        EXPECT_EQ(chest.Amount(), c.coins);
        EXPECT_EQ(userData->Balance(), before + c.coins);
    }
}

TEST_F(RewardRulesTests, AWonItemIsCollectedAndBecomesTheActiveStyle) {
    // Both counters must exist before the gift is taken, or they would miss its events. A won
    // style is announced once, unlike coins.
    EventCounter<std::string> styleEvents(Channel::OnActiveBottleStyleIdChanged());
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    // A named request goes straight to the bottles and does not depend on the entry the counter
    // points to.
    const auto gift = gifts.Execute(GiftRequestType::OnlyBottles);
    ASSERT_EQ(gift.GiftType(), GiftType::Bottle);
    ASSERT_TRUE(gift.CatalogItem().has_value());
    EXPECT_EQ(gift.Amount(), 1);
    const auto collected = userData->CollectedBottlesStylesIds();
    EXPECT_NE(std::find(collected.begin(), collected.end(), gift.CatalogItem()->ItemId()), collected.end());
    EXPECT_EQ(userData->ActiveBottleStyleId(), gift.CatalogItem()->ItemId());
    EXPECT_EQ(styleEvents.count, 1);
    EXPECT_EQ(balanceEvents.count, 0);
}

TEST_F(RewardRulesTests, NothingLeftToWinGivesCoinsAndStillAdvancesTheCounter) {
    OwnAllBottles();
    userData->SetTakenGiftsCounter(0);
    EXPECT_EQ(gifts.Execute(GiftRequestType::Any), TakeGiftResult(GiftType::Balance, std::nullopt, 100));
    // The counter moves even though coins replaced the bottle; otherwise the rotation would stay
    // stuck on an entry that can no longer be won.
    EXPECT_EQ(userData->TakenGiftsCounter(), 1);
    EXPECT_EQ(userData->Balance(), 100);

    userData->SetOpenedChestsCounter(0);
    const auto chest = chests.Execute();
    EXPECT_EQ(chest.GiftType(), GiftType::Balance);
    EXPECT_GE(chest.Amount(), 100);
    EXPECT_LE(chest.Amount(), 200);
}

TEST_F(RewardRulesTests, AnyGiftsAndChestsDrawAmongTheFirstSixUnownedBottlesOnly) {
    // Bottle_01 is owned from the start: Bottle_02..Bottle_07 are the first six of eleven.
    std::set<std::string> any, chest, only;
    int folder = 0;
    // Gives the next draw an empty store: counter at the bottle entry, nothing won before. Without
    // it each bottle won would leave the pool and let a later one move up into the first six.
    auto fresh = [&] {
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Storage::DataFolder::SetPath(data.Path() / std::to_string(folder++));
    };
    // If the six are drawn evenly, the chance that 120 draws miss a given one is (5/6)^120, about
    // 3 in ten billion, so the exact comparison below is stable.
    for (int i = 0; i < 120; ++i) {
        fresh();
        any.insert(gifts.Execute(GiftRequestType::Any).CatalogItem()->ItemId());
        fresh();
        chest.insert(chests.Execute().CatalogItem()->ItemId());
        fresh();
        only.insert(gifts.Execute(GiftRequestType::OnlyBottles).CatalogItem()->ItemId());
    }
    const std::set<std::string> firstSix{"Bottle_02", "Bottle_03", "Bottle_04", "Bottle_05", "Bottle_06", "Bottle_07"};
    EXPECT_EQ(any, firstSix);
    EXPECT_EQ(chest, firstSix);
    EXPECT_GT(only.size(), 6u) << "a named request draws among all unowned bottles";
    EXPECT_TRUE(only.count("Bottle_12"));
}

TEST_F(RewardRulesTests, AnActiveStyleMissingFromTheCollectionCountsAsOwned) {
    OwnAllBottles();
    // Bottle_05 is active although a damaged store lost it from the collected list.
    Platform::Storage::PreferenceStore::ResetInstance();
    Platform::Storage::DataFolder::SetPath(data.Path() / "fresh");
    for (int i = 2; i <= 12; ++i)
        if (i != 5)
            userData->CollectBottleStyleId((i < 10 ? "Bottle_0" : "Bottle_") + std::to_string(i));
    userData->SetActiveBottleStyleId("Bottle_05");
    // If only the collected list counted, Bottle_05 would still be winnable and the gift would be
    // a bottle the player is already using.
    EXPECT_EQ(gifts.Execute(GiftRequestType::OnlyBottles).GiftType(), GiftType::Balance);
}

TEST_F(RewardRulesTests, AGiftThatWouldOverflowTheBalanceIsRefusedBeforeAnythingIsWritten) {
    // Adding 100 coins would pass the 32-bit limit by 50. The check has to come before the first
    // write, so that neither the counter nor the balance is left half changed.
    userData->SetBalance(std::numeric_limits<std::int32_t>::max() - 50);
    userData->SetTakenGiftsCounter(1);
    EXPECT_THROW(gifts.Execute(GiftRequestType::Any), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(userData->TakenGiftsCounter(), 1);
    EXPECT_EQ(userData->Balance(), std::numeric_limits<std::int32_t>::max() - 50);
}

TEST_F(RewardRulesTests, ADamagedNegativeCounterStillPicksFromTheRotation) {
    // In C++ -1 % 6 is -1, which is no valid index, so the pick has to bring it back to 5, the
    // last entry.
    userData->SetTakenGiftsCounter(-1);
    EXPECT_EQ(gifts.Execute(GiftRequestType::Any).GiftType(), GiftType::Balance) << "-1 is the last entry";
    userData->SetTakenGiftsCounter(std::numeric_limits<std::int32_t>::max());
    gifts.Execute(GiftRequestType::Any);
    // Stepping past the highest value wraps to the lowest. Plain signed addition would be
    // undefined behaviour here, so the step has to be done in a way that defines the wrap.
    EXPECT_EQ(userData->TakenGiftsCounter(), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace EconomyTests
