/*
 * Pins down the value behaviour of the entity classes: which fields decide equality and hashing,
 * the exact text each listed ToString gives, and the flags and ids derived from other fields.
 * Small builders supply the nested values, so a case spells out little beyond the fields it is
 * about. Equality runs through one shared helper, and the text forms run through a table of
 * expected strings and deferred calls. The remaining tests build entities directly and read their
 * accessors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/CloudAuthProfile.h"
#include "Vesk/Vesk.Core/Entities/CloudAuthToken.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Core/Entities/GameSave.h"
#include "Vesk/Vesk.Core/Entities/InventoryItem.h"
#include "Vesk/Vesk.Core/Entities/NotEnoughBalanceException.h"
#include "Vesk/Vesk.Core/Entities/PlainReward.h"
#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerReward.h"
#include "Vesk/Vesk.Core/Entities/RewardPlaceRange.h"
#include "Vesk/Vesk.Core/Entities/Tournament.h"
#include "Vesk/Vesk.Core/Entities/TournamentLeaderboardPlayer.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerProfile.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentSchedule.h"
#include "Vesk/Vesk.Core/Entities/UserProfile.h"
#include "Vesk/Vesk.Core/Entities/Wallet.h"

using namespace Korvashane::Vesk::Core::Entities;
using Korvashane::Vesk::Core::Properties::GamePropertyValue;
using Korvashane::Vesk::Core::Properties::PropertyValue;

namespace {

// The id takes part in a statistics item's key and the value does not, so tests vary the two
// separately.
GamePropertyValue Score(const std::string& id, std::int32_t value) {
    return GamePropertyValue(id, PropertyValue(GamePropertyType::Integer, value));
}

CatalogItem Item(const std::string& id) {
    return CatalogItem(id, "Bottles/" + id, "bottle", "shop");
}

// Everything but the state is fixed, so differences between two results come from the state alone.
DcMonthResult MonthResult(DcMonthState state) {
    return DcMonthResult("u1", 1700000000, 3, state, 30, 12, 2, 10, 20);
}

// Two values with the same key and different other fields: they must be equal and hash alike;
// a third differing in one key field must be unequal.
template <typename T>
void ExpectKeyEquality(const T& a, const T& sameKey, const T& otherKey) {
    EXPECT_EQ(a, sameKey) << a.ToString();
    // Equal values must hash alike or hashed containers would lose them. Unequal hashes are not
    // demanded of the third value, because collisions are legal.
    EXPECT_EQ(a.GetHashCode(), sameKey.GetHashCode()) << a.ToString();
    EXPECT_NE(a, otherKey) << a.ToString();
}

}  // namespace

// In each call the second value changes non-key fields where the type has them, and the third
// changes one key field. "U1" against "u1" also shows that user ids compare case-sensitively.
TEST(Entities, EqualityComparesOnlyTheKeyFields) {
    ExpectKeyEquality(User("u1", "Ann", "a.png", "DE", 1, 2), User("u1", "Bob", "", "FR", 3, 4),
                      User("U1", "Ann", "a.png", "DE", 1, 2));
    // The property id belongs to the key but its value does not: levels 3 equals levels 9, while
    // coins 3 differs.
    ExpectKeyEquality(UserGameStatisticsItem("u1", "summary", Score("levels", 3)),
                      UserGameStatisticsItem("u1", "summary", Score("levels", 9)),
                      UserGameStatisticsItem("u1", "summary", Score("coins", 3)));
    ExpectKeyEquality(Wallet("u1", "coins", 10), Wallet("u1", "coins", 99), Wallet("u2", "coins", 10));
    ExpectKeyEquality(InventoryItem("u1", Item("red"), 1, 0, 0), InventoryItem("u1", Item("red"), 5, 7, 8),
                      InventoryItem("u1", Item("blue"), 1, 0, 0));
    // Both fields are key fields here, so the equal pair is simply the same token built twice.
    ExpectKeyEquality(CloudAuthToken("u1", CloudAuthMethod::Anonymously),
                      CloudAuthToken("u1", CloudAuthMethod::Anonymously),
                      CloudAuthToken("u1", CloudAuthMethod::Google));
    // The month number separates summaries (100 against 101). The item, the flag and the month
    // result do not.
    ExpectKeyEquality(DcMonthSummary("u1", 100, Item("cup"), false, std::nullopt),
                      DcMonthSummary("u1", 100, Item("other"), true, MonthResult(DcMonthState::Completed)),
                      DcMonthSummary("u1", 101, Item("cup"), false, std::nullopt));
    Player ann("u1", "Ann", "", "DE");
    ExpectKeyEquality(TournamentPlayer(ann, 5, "t1", "s1"),
                      TournamentPlayer(Player("u1", "X", "", ""), 9, "t1", "s1"),
                      TournamentPlayer(ann, 5, "t1", "s2"));
    // The nested entry is compared by its own key, so 5 against 6 is ignored while "t2" counts.
    // Score and place are ignored as well.
    ExpectKeyEquality(TournamentLeaderboardPlayer(TournamentPlayer(ann, 5, "t1", "s1"), Score("p", 1), 1),
                      TournamentLeaderboardPlayer(TournamentPlayer(ann, 6, "t1", "s1"), Score("p", 7), 4),
                      TournamentLeaderboardPlayer(TournamentPlayer(ann, 5, "t2", "s1"), Score("p", 1), 1));
    ExpectKeyEquality(RewardPlaceRange(1, 3), RewardPlaceRange(1, 3), RewardPlaceRange(1, 4));
}

// Nested entities keep their own quotes inside the outer pair, which is why doubled and tripled
// quotes appear. Field order is that of the text, not of the constructor: GameSave takes the user
// id first but prints the save id first.
TEST(Entities, TextFormsQuoteEveryFieldInOrder) {
    struct Case {
        std::string expected;
        // Deferring the call lets the table hold unrelated entity types behind one signature.
        std::function<std::string()> text;
    };
    // The lambdas capture these locals by reference, which holds because the table is run before
    // the test returns.
    TournamentSeason season("s1", 2, "t1", TournamentSeasonState::Running, 60, 100, 200, 300);
    Player ann("u1", "Ann", "a.png", "DE");
    TournamentPlayer entry(ann, 5, "t1", "s1");
    const std::vector<Case> cases = {
        {"'u1', 'Ann', 'a.png', 'DE', '1', '-2'",
         [] { return User("u1", "Ann", "a.png", "DE", 1, -2).ToString(); }},
        {"'save', 'u1', 'summary', 'data', '1', '2'",
         [] { return GameSave("u1", "save", "summary", "data", 1, 2).ToString(); }},
        {"'u1', 'coins', '10';", [] { return Wallet("u1", "coins", 10).ToString(); }},
        {"''u1', 'Ann', '', '', '0', '0'', '2'",
         [] {
             // The profile prints how many statistics it has, here '2', and not the items
             // themselves.
             return UserProfile(User("u1", "Ann", "", "", 0, 0),
                                {UserGameStatisticsItem("u1", "g", Score("a", 1)),
                                 UserGameStatisticsItem("u1", "g", Score("b", 2))})
                 .ToString();
         }},
        {"'u1', 'g', ''p', ''Integer', '7'''",
         [] { return UserGameStatisticsItem("u1", "g", Score("p", 7)).ToString(); }},
        {"'u1', '100', '', ''cup', 'Bottles/cup', 'bottle', 'shop'', 'False'",
         [] { return DcMonthSummary("u1", 100, Item("cup"), false, std::nullopt).ToString(); }},
        {"'Currency', ''', '', '', ''', ''coins', '5'', '3'",
         [] { return Reward(RewardType::Currency, std::nullopt, Currency("coins", 5), 3).ToString(); }},
        {"'CatalogItem', 'red', '', '1'",
         [] { return PlainReward(RewardType::CatalogItem, "red", std::nullopt, 1).ToString(); }},
        {"'t1', 'True', '100', 'OnceInWeek', 'Day', '7', '3', '60'",
         [] {
             // The constructor receives 3 and then 7, but the text shows '7' before '3'.
             return TournamentSchedule("t1", true, 100, TournamentPeriod::OnceInWeek,
                                       TournamentSeasonDurationType::Day, 3, 7, 60)
                 .ToString();
         }},
        {"'t1', 'c', 'f', 'True', 'True', ''s1', '2', 't1', 'Running', '60', '100', '200', '300''",
         [&] { return Tournament("t1", "c", "f", true, season).ToString(); }},
        {"'t1', 'c', 'f', 'False', 'False', ''', '0', '', 'None', '0', '0', '0', '0''",
         [] { return Tournament("t1", "c", "f", false, std::nullopt).ToString(); }},
        {"''u1', 'Ann', 'a.png', 'DE'', '5', 't1', 's1'", [&] { return entry.ToString(); }},
        {"'" + entry.ToString() + "', 2, '" + UserGameStatisticsItem("u1", "g", Score("a", 1)).ToString() +
             ", " + UserGameStatisticsItem("u1", "g", Score("b", 2)).ToString() + "'",
         [&] {
             // Unlike UserProfile, this text gives the count, unquoted, and then the items joined
             // with a comma.
             return TournamentPlayerProfile(entry, {UserGameStatisticsItem("u1", "g", Score("a", 1)),
                                                    UserGameStatisticsItem("u1", "g", Score("b", 2))})
                 .ToString();
         }},
        {"Result: 'u1', 't1', 's1', 'Confirmed', '1', '2';\nReward: 'False', ",
         [] {
             // An absent reward prints 'False' and leaves nothing after the comma, so the expected
             // text ends in a space.
             return TournamentPlayerResultReward(
                        TournamentPlayerResult("u1", "t1", "s1", TournamentPlayerResultState::Confirmed, 1,
                                               2),
                        std::nullopt)
                 .ToString();
         }},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every text that differs.
    for (const auto& c : cases)
        EXPECT_EQ(c.text(), c.expected);
}

// A month reward is available when a result exists, its state is Completed and the flag is still
// false. The first three checks break one condition each, and the fourth meets them all.
TEST(Entities, DerivedFlagsFollowTheirFields) {
    EXPECT_FALSE(DcMonthSummary("u", 1, Item("c"), false, std::nullopt).IsRewardAvailable());
    EXPECT_FALSE(
        DcMonthSummary("u", 1, Item("c"), false, MonthResult(DcMonthState::InProgress)).IsRewardAvailable());
    EXPECT_FALSE(
        DcMonthSummary("u", 1, Item("c"), true, MonthResult(DcMonthState::Completed)).IsRewardAvailable());
    EXPECT_TRUE(
        DcMonthSummary("u", 1, Item("c"), false, MonthResult(DcMonthState::Completed)).IsRewardAvailable());

    // A valid token needs both a non-empty user id and a method other than None.
    EXPECT_FALSE(CloudAuthToken("", CloudAuthMethod::Anonymously).IsValid());
    EXPECT_FALSE(CloudAuthToken("u1", CloudAuthMethod::None).IsValid());
    EXPECT_TRUE(CloudAuthToken("u1", CloudAuthMethod::Email).IsValid());

    EXPECT_FALSE(CloudAuthProfile("u1", "Ann", "", "a@b").HasAvatar());
    EXPECT_TRUE(CloudAuthProfile("u1", "Ann", "x.png", "a@b").HasAvatar());
    EXPECT_FALSE(CloudAuthProfile("u1", "", "x", "").HasName());
}

TEST(Entities, PlainRewardsKeepOnlyTheIds) {
    // The currency carries 50 and the reward 25. Amount must come from the reward, so the
    // differing numbers catch a mix-up.
    PlainReward currency(Reward(RewardType::Currency, std::nullopt, Currency("coins", 50), 25));
    EXPECT_EQ(currency.RewardType(), RewardType::Currency);
    EXPECT_FALSE(currency.CatalogItemId().has_value());
    EXPECT_EQ(currency.CurrencyId(), std::optional<std::string>("coins"));
    EXPECT_EQ(currency.Amount(), 25);

    TournamentPlayerReward reward("u1", "t1", "s1", "g", "p", 2,
                                  Reward(RewardType::CatalogItem, Item("red"), std::nullopt, 1), 77);
    PlainTournamentPlayerReward plain(reward);
    EXPECT_EQ(plain.Place(), 2);
    EXPECT_EQ(plain.ReceivedAt(), 77);
    // The catalog item shrinks to its id, and the absent currency stays an empty optional rather
    // than an empty string.
    EXPECT_EQ(plain.Reward().CatalogItemId(), std::optional<std::string>("red"));
    EXPECT_FALSE(plain.Reward().CurrencyId().has_value());
}

// The first two rewards differ in content and receipt time (1 and 5) yet share a group. The third
// reuses the first one's reward, so the place alone separates it.
TEST(Entities, RewardsOfOnePlaceShareAGroupId) {
    TournamentPlayerReward coins("u1", "t1", "s1", "g", "p", 1,
                                 Reward(RewardType::Currency, std::nullopt, Currency("c", 0), 9), 1);
    TournamentPlayerReward item("u1", "t1", "s1", "g", "p", 1,
                                Reward(RewardType::CatalogItem, Item("x"), std::nullopt, 1), 5);
    TournamentPlayerReward secondPlace("u1", "t1", "s1", "g", "p", 2, coins.Reward(), 1);
    EXPECT_EQ(coins.GetGroupId(), item.GetGroupId());
    EXPECT_EQ(coins.GetGroupId().GetHashCode(), item.GetGroupId().GetHashCode());
    EXPECT_NE(coins.GetGroupId(), secondPlace.GetGroupId());
}

TEST(Entities, NotEnoughBalanceNamesBalanceAndDelta) {
    NotEnoughBalanceException error(10, -25);
    EXPECT_STREQ(error.what(), "NotEnoughBalance - Balance:'10'; Delta: '-25';");
    // Handlers that catch ArgumentException must receive this error too, so the base class is part
    // of the contract.
    EXPECT_NE(dynamic_cast<const Platform::ArgumentException*>(&error), nullptr);
}
