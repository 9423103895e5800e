/*
 * Pins down the texts that tokens are made from, when a token counts as authentic, and how the
 * local records compare and print. A source text joins the guarded fields with hyphens; an
 * authenticator makes a token from it and later checks a record by building the text again. The
 * tests move a token to a record with another value, state or user to show which fields take part.
 * The last test covers equality by key and the masking of tokens in text forms.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Local/LocalTournamentsTest.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemTokenSource.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerProfile.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultTokenSource.h"

namespace LocalTournamentsTests {
namespace {

using TokensTest = LocalTournamentsTest;

TEST_F(TokensTest, SourceTextsHoldTheGuardedFieldsInTheirStoredForm) {
    using Source = Local::LocalTournamentPlayerGameStatisticsItemTokenSource;
    struct Case {
        std::string text;
        std::string expected;
    };
    // The double hyphen in "score--42" is the separator followed by the minus sign, and 0.1 is
    // written in short form without rounding digits. Rewards write a type number, 2 for currency
    // and 1 for an item, then item id, currency id and amount. A missing id leaves an empty slot,
    // as in "2--coins-50", so the later fields keep their position.
    const Case cases[] = {
        {Source("t1", "s1", "summary", "score", PropertyValue(GamePropertyType::Long, std::int64_t{-42}))
             .ToString(),
         "t1-s1-summary-score--42"},
        {Source("t1", "s1", "summary", "time", PropertyValue(GamePropertyType::Double, 2.5)).ToString(),
         "t1-s1-summary-time-2.5"},
        {Source("t1", "s1", "summary", "time", PropertyValue(GamePropertyType::Double, 0.1)).ToString(),
         "t1-s1-summary-time-0.1"},
        {Source("t1", "s1", "summary", "name", PropertyValue(GamePropertyType::String, "a-b")).ToString(),
         "t1-s1-summary-name-a-b"},
        {Local::LocalTournamentPlayerResultTokenSource("t1", "s1", TournamentPlayerResultState::Pending)
             .ToString(),
         "t1-s1-1"},
        {Local::LocalTournamentPlayerResultTokenSource("t1", "s1", TournamentPlayerResultState::Unknown)
             .ToString(),
         "t1-s1-5"},
        {Local::LocalTournamentPlayerRewardAuthenticator()
             .CreateTokenSource(Coins("u1", 50).PlainTournamentPlayerReward())
             .ToString(),
         "t1-s1-summary-score-2--coins-50"},
        {Local::LocalTournamentPlayerRewardAuthenticator()
             .CreateTokenSource(Bottle("u1").PlainTournamentPlayerReward())
             .ToString(),
         "t1-s1-summary-score-1-Bottle_02--1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
    // These state numbers are part of the source text. Giving a state another number would make
    // the tokens already stored for it fail their check.
    EXPECT_EQ(Local::LocalTournamentPlayerResultTokenSource::ConvertResultStateToInt(
                  TournamentPlayerResultState::Confirmed),
              3);
}

TEST_F(TokensTest, ATokenIsValidOnlyForTheValueOrStateItWasMadeFor) {
    using StatisticsAuth = Local::LocalTournamentPlayerGameStatisticsItemAuthenticator;
    auto score = Score("u1", 10);
    EXPECT_TRUE(StatisticsAuth().IsAuthentic(score));
    // The value is 11 but the token was made for 10, so the rebuilt text ends in 11 and the check
    // fails.
    auto changed = Local::LocalTournamentPlayerGameStatisticsItem(
        StatisticItem("u1", Config::ScoreProperty, PropertyValue(GamePropertyType::Long, std::int64_t{11})),
        score.Token(), true);
    EXPECT_FALSE(StatisticsAuth().IsAuthentic(changed));
    auto otherUser = Local::LocalTournamentPlayerGameStatisticsItem(
        StatisticItem("u2", Config::ScoreProperty, PropertyValue(GamePropertyType::Long, std::int64_t{10})),
        score.Token(), true);
    EXPECT_TRUE(StatisticsAuth().IsAuthentic(otherUser)) << "the user takes no part in the source";
    EXPECT_FALSE(StatisticsAuth().IsAuthentic(Local::LocalTournamentPlayerGameStatisticsItem(
        score.TournamentPlayerGameStatisticsItem(), "", true)));

    using ResultAuth = Local::LocalTournamentPlayerResultAuthenticator;
    auto pending = Result("u1", TournamentPlayerResultState::Pending, 1, 2, true);
    EXPECT_TRUE(ResultAuth().IsAuthentic(pending));
    // Same tournament, season and token, but Confirmed writes "t1-s1-3" where the token was made
    // for "t1-s1-1".
    EXPECT_FALSE(ResultAuth().IsAuthentic(Local::LocalTournamentPlayerResult(
        Entities::TournamentPlayerResult("u1", "t1", "s1", TournamentPlayerResultState::Confirmed, 1, 2),
        pending.Token(), true)));
    EXPECT_FALSE(
        ResultAuth().IsAuthentic(Result("u1", TournamentPlayerResultState::Pending, 1, 2, true, false)));
}

TEST_F(TokensTest, BothRewardFormsGiveTheSameSourceAndAReadRewardIsAuthentic) {
    auto plain = Coins("u1", 50);
    // The full form holds a whole currency with start amount 200, the plain form only its id. Both
    // must write "t1-s1-summary-score-2--coins-50", because a token is made from the plain form on
    // storing and checked against the full form after reading.
    Entities::TournamentPlayerReward full(
        "u1", "t1", "s1", "summary", "score", 2,
        Entities::Reward(RewardType::Currency, std::nullopt, Entities::Currency(Config::CurrencyId, 200), 50),
        Now);
    EXPECT_EQ(Local::LocalTournamentPlayerRewardAuthenticator().CreateTokenSource(full),
              Local::LocalTournamentPlayerRewardAuthenticator().CreateTokenSource(
                  plain.PlainTournamentPlayerReward()));
    EXPECT_TRUE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(
        Local::LocalTournamentPlayerReward(full, true, plain.Token())));
    // Just the amount differs, 500 instead of 50, which is enough to make the token of the plain
    // reward invalid.
    Entities::TournamentPlayerReward more("u1", "t1", "s1", "summary", "score", 2,
                                          Entities::Reward(RewardType::Currency, std::nullopt,
                                                           Entities::Currency(Config::CurrencyId, 200), 500),
                                          Now);
    EXPECT_FALSE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(
        Local::LocalTournamentPlayerReward(more, true, plain.Token())));
}

TEST_F(TokensTest, StatesAndTypesWithoutANumberCanNeitherGetNorPassAToken) {
    // The Unknown reward type has no number and throws, whereas the Unknown result state does have
    // one, 5, and can get a token.
    auto unknownType = PlainReward("u1", Config::ScoreProperty, 1,
                                   Entities::PlainReward(RewardType::Unknown, std::nullopt, std::nullopt, 1));
    EXPECT_EQ(Failure([&] { Local::LocalTournamentPlayerRewardAuthenticator().CreateToken(unknownType); }),
              "Platform::NotImplementedException: Unknown is not supported!");
    Entities::TournamentPlayerReward full(
        "u1", "t1", "s1", "summary", "score", 1,
        Entities::Reward(RewardType::Unknown, std::nullopt, std::nullopt, 1), Now);
    EXPECT_FALSE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(
        Local::LocalTournamentPlayerReward(full, true, "")))
        << "an empty token is refused before its source is made";
    // With a non-empty token the source text has to be built, and that throws. Code that checks
    // rows must therefore expect an exception here and not just false.
    EXPECT_EQ(Failure([&] {
                  Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(
                      Local::LocalTournamentPlayerReward(full, true, "ABC"));
              }),
              "Platform::NotImplementedException: Unknown is not supported!");
    Entities::TournamentPlayerResult outside("u1", "t1", "s1", static_cast<TournamentPlayerResultState>(9), 1,
                                             2);
    EXPECT_EQ(Failure([&] { Local::LocalTournamentPlayerResultAuthenticator().CreateToken(outside); }),
              "Platform::NotImplementedException: 9 is not supported!");
}

TEST_F(TokensTest, RecordsCompareByTheirKeysAndNoTextFormShowsAToken) {
    auto score = Score("u1", 10);
    // Value, token and dirty flag all differ, yet the records are equal, since equality looks at
    // the key alone. Comparing two items does not tell whether the value changed.
    EXPECT_EQ(score, Local::LocalTournamentPlayerGameStatisticsItem(
                         StatisticItem("u1", Config::ScoreProperty,
                                       PropertyValue(GamePropertyType::Long, std::int64_t{99})),
                         "", false));
    EXPECT_NE(score, Score("u2", 10));

    Local::LocalTournamentPlayer player(
        Entities::TournamentPlayer(Entities::Player("u1", "n", "a", "c"), Now, "t1", "s1"), true);
    Local::LocalTournamentPlayerProfile withStatistics(
        player, std::make_shared<const Local::LocalTournamentPlayerProfile::Statistics>(
                    Local::LocalTournamentPlayerProfile::Statistics{score}));
    // A null statistics pointer is allowed and reads as an empty list. Profiles compare by their
    // player, so the one with a score equals the one without.
    Local::LocalTournamentPlayerProfile without(player, nullptr);
    EXPECT_EQ(withStatistics, without);
    EXPECT_TRUE(without.UserGameStatistics().empty());
    EXPECT_EQ(withStatistics.UserId(), "u1");

    Entities::TournamentPlayerReward reward(
        "u1", "t1", "s1", "summary", "score", 2,
        Entities::Reward(RewardType::Currency, std::nullopt, Entities::Currency(Config::CurrencyId, 200), 50),
        Now);
    Local::LocalTournamentPlayerReward row(reward, true, "SECRET-TOKEN");
    EXPECT_EQ(row.ToString(), "'" + reward.ToString() + "', 'True', '***'");
    // The group id includes the place, here 2, which matches how the store replaces rewards one
    // place at a time.
    EXPECT_EQ(row.GetGroupId(),
              Entities::TournamentPlayerRewardGroupId("u1", "t1", "s1", "summary", "score", 2));
    auto result = Result("u1", TournamentPlayerResultState::Pending, 1, 2, true);
    auto coins = Coins("u1", 50);
    // These checks also need real tokens: searching for an empty string finds it at position 0, so
    // a record without a token would fail here.
    EXPECT_EQ(score.ToString().find(score.Token()), std::string::npos);
    EXPECT_EQ(result.ToString().find(result.Token()), std::string::npos);
    EXPECT_EQ(coins.ToString().find(coins.Token()), std::string::npos);
    // The mask must be present, so the text shows that a token field exists without giving its
    // content.
    EXPECT_NE(score.ToString().find("***"), std::string::npos);
}

}  // namespace
}  // namespace LocalTournamentsTests
