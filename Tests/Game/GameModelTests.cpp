/*
 * Plays whole games on GameModel: pours, undo, extra bottles, hints, finishing with rewards, and
 * loading saved states. The fixture shares a fake level source, the user data and an in-memory
 * daily challenge store with the model, so a test sets rewards and counters there before acting
 * and reads the results from the same objects. Play starts a hand-written board as a regular
 * level, while LoadGameState brings in saved or daily games. Boards are compared through Layers,
 * because bottles are equal by id alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Game/GameTestSupport.h"
#include "Tests/Support/LogCapture.h"

namespace GameTests {
namespace {

// The first id a started game gives to something created in play. Counting up from the smallest
// value keeps new ids away from the level's own, which start at 0. Bottles and layers are numbered
// separately, so an extra bottle and a new layer can both carry it.
constexpr std::int32_t LeastId = std::numeric_limits<std::int32_t>::min();

class GameModelTest : public PrefsTest {
protected:
    // The base set-up runs first, before the user data gateway is created. Tests that call
    // StartGame without Play get the level 0 defined here.
    void SetUp() override {
        PrefsTest::SetUp();
        Korvashane::Engine::Logging::KVLog::SetLoggerActive(true);
        data = std::make_shared<FakeGameDataGateway>();
        // Level 0: two pours solve it.
        data->levels[0] = {B(0, {{1, 2}, {2, 2}}), B(1, {{2, 2}}), B(2, {{1, 2}})};
        user = std::make_shared<UserDataGateway>();
        repository = std::make_shared<InMemoryDailyChallengeGameRepository>();
        model = std::make_unique<GameModel>(data, user, repository);
    }

    // StartGame plays the level after the last completed one, so that index is set to one less;
    // level 0 needs -1. Balance, hints, gift percent and the configured rewards are left alone,
    // which matters to tests that call this in a loop.
    void Play(std::vector<Bottle> bottles, std::int32_t index = 0) {
        data->levels.clear();
        data->levels[index] = std::move(bottles);
        user->SetLastCompletedLevelIndex(index - 1);
        model->StartGame();
    }

    // Looks up by id, since ids need not match positions on the board. A missing bottle marks the
    // test as failed but does not stop it, and the caller goes on with a default bottle.
    Bottle Get(std::int32_t id) {
        for (const auto& b : model->GetBottles())
            if (b.Id() == id) return b;
        ADD_FAILURE() << "no bottle " << id;
        return Bottle();
    }

    // Passing these properties to LoadGameState makes the loaded game a daily challenge. The time
    // is fixed, so nothing here depends on the clock.
    DailyChallengeGameProperties Daily() {
        return DailyChallengeGameProperties(std::chrono::sys_seconds(std::chrono::seconds(1767225600)), Level(2, {}));
    }

    std::shared_ptr<FakeGameDataGateway> data;
    std::shared_ptr<UserDataGateway> user;
    std::shared_ptr<InMemoryDailyChallengeGameRepository> repository;
    std::unique_ptr<GameModel> model;
};

TEST_F(GameModelTest, StartGamePlaysTheLevelAfterTheLastCompletedOne) {
    data->levels[3] = {B(0, {{1, 4}}), B(1, {})};
    user->SetLastCompletedLevelIndex(2);
    model->StartGame();
    EXPECT_EQ(model->GetLevel().Index(), 3);
    EXPECT_EQ(model->GetBottles().size(), 2u);
    EXPECT_EQ(model->GetAddBottleHintsCount(), 4);
    EXPECT_FALSE(model->IsLevelCompleted());
}

// Each case starts a new game, so the history holds one entry after a pour and none after a
// refusal. In the partial case the source has 3 units of colour 1 and the target has room for 2,
// so 2 move and 1 stays behind. A refused pour returns no value and leaves both bottles as they
// were.
TEST_F(GameModelTest, PourTable) {
    struct Case {
        const char* name;
        std::vector<Bottle> board;
        std::int32_t from, to;
        bool poured;
        std::vector<std::pair<std::int32_t, std::int32_t>> fromAfter, toAfter;
        std::int32_t volume;
    };
    const std::vector<Case> cases{
        {"whole layer onto the same colour", {B(0, {{1, 1}, {2, 1}}), B(1, {{2, 2}}), B(5, {})}, 0, 1, true,
         {{1, 1}}, {{2, 3}}, 1},
        {"other colour refused", {B(0, {{1, 1}}), B(1, {{2, 2}}), B(5, {})}, 0, 1, false, {{1, 1}}, {{2, 2}}, 0},
        {"full target refused", {B(0, {{1, 1}}), B(1, {{1, 4}}), B(5, {})}, 0, 1, false, {{1, 1}}, {{1, 4}}, 0},
        {"empty source refused", {B(0, {}), B(1, {{1, 1}}), B(5, {})}, 0, 1, false, {}, {{1, 1}}, 0},
        {"partial: 3 units into 2 free", {B(0, {{2, 1}, {1, 3}}), B(1, {{1, 2}}), B(5, {})}, 0, 1, true,
         {{2, 1}, {1, 1}}, {{1, 4}}, 2},
        {"into empty moves the whole top layer", {B(0, {{2, 1}, {1, 3}}), B(1, {}), B(5, {})}, 0, 1, true,
         {{2, 1}}, {{1, 3}}, 3},
        {"onto a hidden top of the same colour", {B(0, {{1, 1}}), B(1, {{2, 1}, {1, 1, true}}), B(5, {})}, 0, 1,
         true, {}, {{2, 1}, {1, 2}}, 1},
    };
    for (const auto& c : cases) {
        Play(c.board);
        auto result = model->PourWater(c.from, c.to);
        EXPECT_EQ(result.has_value(), c.poured) << c.name;
        EXPECT_EQ(Layers(Get(c.from)), c.fromAfter) << c.name;
        EXPECT_EQ(Layers(Get(c.to)), c.toAfter) << c.name;
        EXPECT_EQ(model->HistorySize(), c.poured ? 1u : 0u) << c.name;
        if (result) {
            EXPECT_EQ(result->PourWaterVolume(), c.volume) << c.name;
        }
    }
}

// The layer with id 1 moves into an empty bottle and becomes a new layer with a new id. The layer
// with id 20 then merges into that one, so the reported target id stays the same although the
// source differs.
TEST_F(GameModelTest, PourReportsTheLayerIdsAndRevealsTheNextLayer) {
    Play({B(0, {{2, 1, true}, {1, 1}}), B(1, {}), B(2, {{1, 1}}), B(3, {{2, 3}})});
    auto intoEmpty = model->PourWater(0, 1);
    ASSERT_TRUE(intoEmpty);
    EXPECT_EQ(intoEmpty->PourInWaterId(), LeastId) << "a new layer takes the next id";
    EXPECT_EQ(intoEmpty->PourOutWaterId(), 1);
    EXPECT_FALSE(intoEmpty->FromBottle().GetTopWater().IsHidden()) << "the layer below is revealed";
    EXPECT_EQ(intoEmpty->ToBottle().GetTopWater().ColorId(), 1);

    auto onto = model->PourWater(2, 1);
    ASSERT_TRUE(onto);
    EXPECT_EQ(onto->PourInWaterId(), LeastId) << "merged into the existing top layer";
    EXPECT_EQ(onto->PourOutWaterId(), 20);
    EXPECT_TRUE(onto->FromBottle().IsEmpty());
}

// A move the rules forbid returns no value, but ids that cannot form a move at all throw.
TEST_F(GameModelTest, PourFromTheSameOrAMissingBottleIsACallerError) {
    model->StartGame();
    try {
        model->PourWater(1, 1);
        ADD_FAILURE();
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Pour water from same bottle is not permitted: fromBottleId '1' = toBottleId '1'");
    }
    EXPECT_THROW(model->PourWater(1, 42), Platform::ArgumentNullException);
}

// The first pour fills bottle 1 with colour 2, the second gives bottle 0 four units of colour 1.
// The balance goes from 100 to 125. The gift bar would reach 80 + 30 = 110 but is capped at 100,
// so the reported reward is 20 and the stored percent returns to 0.
TEST_F(GameModelTest, SolvingPourFinishesTheLevelWithItsRewards) {
    data->coins[7] = 25;
    data->gifts[7] = 30;
    data->chestIndexes = {7};
    user->SetBalance(100);
    user->SetGiftFillPercent(80);
    user->SetAdRewardCompletedLevelsCount(2);
    Play({B(0, {{1, 1, true}, {1, 1}, {2, 2}}), B(1, {{2, 2}}), B(2, {{1, 2}})}, 7);

    ASSERT_TRUE(model->PourWater(0, 1));
    // Two layers of one colour count as separate layers, and the lower one is still hidden when
    // the solving pour comes. The finished result shows the whole board uncovered.
    EXPECT_TRUE(model->GetBottles()[0].Content()[0].IsHidden());
    auto solving = model->PourWater(2, 0);
    ASSERT_TRUE(solving);
    EXPECT_TRUE(solving->IsLevelComplete());
    ASSERT_TRUE(solving->LevelResult());
    const auto& r = *solving->LevelResult();
    EXPECT_EQ(r.BalanceReward(), 25);
    EXPECT_EQ(r.ResultBalance(), 125);
    EXPECT_EQ(r.ResultGiftFillPercent(), 100);
    EXPECT_EQ(r.GifFillPercentReward(), 20);
    EXPECT_TRUE(r.IsGiftAvailable());
    EXPECT_TRUE(r.IsChestAvailable());
    EXPECT_TRUE(r.IsAdRewardAvailable());
    for (const auto& b : r.Bottles())
        for (const auto& w : b.Content()) EXPECT_FALSE(w.IsHidden());
    EXPECT_EQ(user->Balance(), 125);
    EXPECT_EQ(user->GiftFillPercent(), 0);
    EXPECT_EQ(user->LastCompletedLevelIndex(), 7);
    EXPECT_EQ(user->AdRewardCompletedLevelsCount(), 3);
    EXPECT_TRUE(model->IsLevelCompleted());

    // Once the level is finished, pours, undo, restart and the extra bottle are refused by their
    // return values, without an exception.
    EXPECT_FALSE(model->PourWater(0, 2)) << "no pour after the level is finished";
    EXPECT_FALSE(model->Undo());
    EXPECT_FALSE(model->RestartLevel());
    EXPECT_FALSE(model->AddBottle(false));
}

// The percent is set back to 70 in each round because the round before stored 99 or 0. With a
// reward of 31 the bar stops at 100, so the result reports 30, the part that was really added.
// SkipLevel finishes the level without solving the board.
TEST_F(GameModelTest, TheGiftBarOpensTheGiftWhenItReachesExactlyOneHundred) {
    struct Case {
        std::int32_t reward;
        bool available;
        std::int32_t resultPercent, resultReward, stored;
    };
    for (const auto& c : std::vector<Case>{{29, false, 99, 29, 99}, {30, true, 100, 30, 0}, {31, true, 100, 30, 0}}) {
        user->SetGiftFillPercent(70);
        data->gifts[0] = c.reward;
        Play({B(0, {{1, 1}, {2, 1}}), B(1, {{2, 1}, {1, 1}}), B(2, {})});
        const auto r = model->SkipLevel();
        EXPECT_EQ(r.IsGiftAvailable(), c.available) << "70 + " << c.reward;
        EXPECT_EQ(r.ResultGiftFillPercent(), c.resultPercent) << "70 + " << c.reward;
        EXPECT_EQ(r.GifFillPercentReward(), c.resultReward) << "70 + " << c.reward;
        EXPECT_EQ(user->GiftFillPercent(), c.stored) << "70 + " << c.reward;
    }
}

// The balance has room for 5 more coins, and the fake's default reward for level 3 exceeds that.
// The sum must therefore be checked before the first write: the balance, the ad counter and the
// last completed level, 2 from Play, keep their values, and the level stays open.
TEST_F(GameModelTest, FinishingWithAnOverflowingBalanceWritesNothing) {
    user->SetBalance(std::numeric_limits<std::int32_t>::max() - 5);
    user->SetAdRewardCompletedLevelsCount(1);
    Play({B(0, {{1, 2}}), B(1, {{1, 2}})}, 3);
    EXPECT_THROW(model->PourWater(0, 1), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(user->Balance(), std::numeric_limits<std::int32_t>::max() - 5);
    EXPECT_EQ(user->AdRewardCompletedLevelsCount(), 1);
    EXPECT_EQ(user->LastCompletedLevelIndex(), 2);
    EXPECT_FALSE(model->IsLevelCompleted());
}

// The level being finished counts too, so a stored 2 becomes 3 and qualifies, while a stored 1
// becomes 2 and does not. Level index 4 is refused even with a high count.
TEST_F(GameModelTest, AdCoinBonusNeedsThreeLevelsAndIndexFive) {
    struct Case {
        std::int32_t index;
        std::int32_t storedCount;
        bool available;
    };
    for (const auto& c : std::vector<Case>{{5, 0, false}, {5, 1, false}, {5, 2, true}, {4, 9, false}, {0, 9, false}}) {
        user->SetAdRewardCompletedLevelsCount(c.storedCount);
        Play({B(0, {{1, 2}}), B(1, {{1, 2}})}, c.index);
        auto result = model->PourWater(0, 1);
        ASSERT_TRUE(result && result->LevelResult());
        EXPECT_EQ(result->LevelResult()->IsAdRewardAvailable(), c.available) << c.index << " " << c.storedCount;
        EXPECT_EQ(result->LevelResult()->IsGiftAvailable(), false);
    }
    // No gift reward is configured in this test, so the five finished levels each add the fake's
    // default of 10.
    EXPECT_EQ(user->GiftFillPercent(), 50) << "gift percent adds up below 100";
}

// Three pours empty bottle 0, and three undos restore the starting layers. The hint count falls
// from 6 to 3; the fourth undo finds no history and costs no hint.
TEST_F(GameModelTest, UndoReachesBackToTheStartOneHintAPour) {
    Play({B(0, {{1, 1}, {2, 1}, {1, 1}}), B(1, {{1, 1}}), B(2, {{2, 1}}), B(3, {})});
    const auto start = model->GetBottles();
    ASSERT_TRUE(model->PourWater(0, 1));
    ASSERT_TRUE(model->PourWater(0, 2));
    ASSERT_TRUE(model->PourWater(0, 1));
    EXPECT_EQ(user->UndoHintsCount(), 6);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(model->Undo());
    EXPECT_FALSE(model->Undo()) << "history is empty";
    EXPECT_EQ(user->UndoHintsCount(), 3);
    const auto now = model->GetBottles();
    ASSERT_EQ(now.size(), start.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(Layers(now[i]), Layers(start[i]));

    // A new pour gives the history one entry, so the refusal that follows can come from the
    // missing hints alone.
    ASSERT_TRUE(model->PourWater(0, 1));
    user->SetUndoHintsCount(0);
    TestSupport::LogCapture log;
    EXPECT_FALSE(model->Undo());
    EXPECT_TRUE(log.Contains("Undo hint is not available: hints count 0, history 1, level completed False;"));
    model->RestoreUndoHintCount();
    EXPECT_EQ(model->GetUndoHintsCount(), 5);
}

// The first use adds the bottle with capacity 1 and the next three grow the same bottle, which is
// why its id does not change. The first two uses take the free hints, which are then used up.
TEST_F(GameModelTest, ExtraBottleGrowsFourTimesAndSurvivesUndo) {
    Play({B(0, {{1, 1}, {2, 1}}), B(1, {{2, 1}}), B(2, {{1, 2}})});
    EXPECT_TRUE(model->PourWater(0, 1));
    for (int capacity = 1; capacity <= 4; ++capacity) {
        ASSERT_TRUE(model->AddBottle(capacity <= 2));
        EXPECT_EQ(model->GetBottles().back().Volume(), capacity);
        EXPECT_EQ(model->GetBottles().back().MaxVolume(), 4);
        EXPECT_EQ(model->GetBottles().back().Id(), LeastId);
    }
    EXPECT_FALSE(model->AddBottle(false)) << "four uses per level";
    EXPECT_EQ(model->GetAddBottleHintsCount(), 0);
    EXPECT_EQ(user->FreeAddBottleHintsCount(), 0);
    EXPECT_FALSE(model->AddBottle(true)) << "no free hint left";

    // Adding or growing the bottle is not a step in the history: the two undos below take back the
    // two pours. The older pour was made before the extra bottle existed, yet the bottle stays on
    // the board, empty.
    ASSERT_TRUE(model->PourWater(2, LeastId));
    ASSERT_TRUE(model->Undo());
    ASSERT_EQ(model->GetBottles().size(), 4u);
    EXPECT_EQ(model->GetBottles().back().Volume(), 4) << "keeps the size it grew to";
    EXPECT_TRUE(model->GetBottles().back().IsEmpty());
    ASSERT_TRUE(model->Undo()) << "back before the extra bottle was added";
    ASSERT_EQ(model->GetBottles().size(), 4u);
    EXPECT_TRUE(model->GetBottles().back().IsEmpty());
    EXPECT_EQ(model->GetAddBottleHintsCount(), 0) << "undo gives back no add-bottle use";

    EXPECT_TRUE(model->RestartLevel());
    EXPECT_EQ(model->GetBottles().size(), 3u);
    EXPECT_EQ(model->GetAddBottleHintsCount(), 4);
    EXPECT_EQ(model->HistorySize(), 0u);
    // The count started at 6 and two undos were used. Restart removes the extra bottle, clears the
    // history and gives back the four add-bottle uses.
    EXPECT_EQ(user->UndoHintsCount(), 4) << "restart gives back no undo hint";
}

// The pour's snapshot holds the extra bottle at capacity 1; it grows to 3 after it.
TEST_F(GameModelTest, UndoKeepsTheCapacityTheExtraBottleGrewToSinceThePourItTakesBack) {
    Play({B(0, {{1, 1}, {2, 1}}), B(1, {{2, 1}}), B(2, {{1, 2}})});
    ASSERT_TRUE(model->AddBottle(false));
    // Bottle 2 holds two units, but the extra bottle has room for one, so one unit moves and one
    // stays.
    ASSERT_TRUE(model->PourWater(2, LeastId));
    EXPECT_EQ(Layers(Get(LeastId)), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));
    ASSERT_TRUE(model->AddBottle(false));
    ASSERT_TRUE(model->AddBottle(false));
    ASSERT_EQ(Get(LeastId).Volume(), 3);

    ASSERT_TRUE(model->Undo());
    EXPECT_EQ(Get(LeastId).Volume(), 3) << "the two uses bought after the pour stay";
    EXPECT_TRUE(Get(LeastId).IsEmpty());
    EXPECT_EQ(Layers(Get(2)), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}}));
    EXPECT_EQ(model->GetAddBottleHintsCount(), 1);
    // The whole layer now fits in one pour.
    const auto again = model->PourWater(2, LeastId);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->PourWaterVolume(), 2);
    EXPECT_TRUE(Get(2).IsEmpty());
}

// The search looks first for a move that completes a bottle, then for the largest whole layer,
// then for a single unit whose source has the largest layer beneath. Ties go to the earlier
// bottle: in the second case both 2 => 1 and 2 => 3 would move two units, and the expected hint is
// 2 => 1.
TEST_F(GameModelTest, HintPassesInBoardOrder) {
    struct Case {
        const char* name;
        std::vector<Bottle> board;
        std::optional<std::pair<std::int32_t, std::int32_t>> hint;
    };
    const std::vector<Case> cases{
        // Bottle 1 <- 0 moves 1 unit whole; 2 <- 3 completes bottle 2: the completing move wins.
        {"a completing move ends the search",
         {B(0, {{3, 1}, {1, 1}}), B(1, {{2, 2}, {1, 1}}), B(2, {{4, 3}}), B(3, {{1, 2}, {4, 1}})},
         std::make_pair(3, 2)},
        // Whole-layer moves of 1 and 2 units: the larger one.
        {"the largest whole layer",
         {B(0, {{2, 2}, {1, 1}}), B(1, {{3, 1}, {1, 1}}), B(2, {{3, 2}, {1, 2}}), B(3, {{1, 1}})},
         std::make_pair(2, 1)},
        // Every move is a single unit: the source whose second layer is the largest.
        {"single units: the largest second layer",
         {B(0, {{3, 1}, {2, 1}, {1, 1}}), B(1, {{3, 2}, {2, 1}}), B(2, {{2, 1}, {3, 1}, {1, 1}}),
          B(3, {{4, 3}, {1, 1}})},
         std::make_pair(3, 0)},
        {"no useful move", {B(0, {{1, 1}, {2, 3}}), B(1, {{2, 1}, {1, 3}})}, std::nullopt},
        // Without the rules, 2 -> 3 would complete bottle 3 and 0 -> 1 would move a whole layer.
        {"never a sorted stack into an empty bottle, nor out of a full sorted bottle",
         {B(0, {{1, 2}}), B(1, {}), B(2, {{2, 4}}), B(3, {{2, 2}})}, std::nullopt},
    };
    for (const auto& c : cases) {
        Play(c.board);
        auto hint = model->GetLightbulbHint();
        // A mismatch ends the test here, before the expected pair is read from an empty optional.
        ASSERT_EQ(hint.has_value(), c.hint.has_value()) << c.name;
        if (hint) {
            EXPECT_EQ(hint->From().Id(), c.hint->first) << c.name;
            EXPECT_EQ(hint->To().Id(), c.hint->second) << c.name;
        }
    }
}

TEST_F(GameModelTest, HintNeverSuggestsTheReverseOfTheLastHintAndRemembersItAcrossSetUpAndLoad) {
    // Two separate layers of colour 1 on top of bottle 0.
    Play({B(0, {{2, 1}, {1, 1}, {1, 1}}), B(1, {{3, 1}, {1, 1}})});
    auto first = model->GetLightbulbHint();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ToString(), "0 => 1");
    // Bottle 0 now has one unit of colour 1 on top and two free places, bottle 1 has two units of
    // that colour.
    ASSERT_TRUE(model->PourWater(0, 1));
    // Now 1 -> 0 would move two units, more than 0 -> 1, but it only takes the hint back.
    auto second = model->GetLightbulbHint();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ToString(), "0 => 1");

    // The same layout as the next level: the remembered hint still rules out 1 -> 0.
    data->levels[1] = {B(0, {{2, 1}, {1, 1}}), B(1, {{3, 1}, {1, 2}})};
    // Passing true starts the next level although the current one is not completed; with false the
    // model refuses, as the skip test shows.
    ASSERT_TRUE(model->StartNextLevel(true));
    auto next = model->GetLightbulbHint();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ToString(), "0 => 1");

    // Loading a game whose best move is 1 -> 0 keeps the remembered "0 => 1" as well.
    const auto state = model->GetGameState();
    model->LoadGameState(state, std::nullopt);
    auto loaded = model->GetLightbulbHint();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToString(), "0 => 1");
}

// Each skip pays the 40 coins again and raises the ad counter, so two skips give a balance of 80
// and a count of 2. The last completed level stays 0, and the next level is therefore 1.
TEST_F(GameModelTest, SkipFinishesTheLevelEachTimeItIsCalledAndNextLevelFollows) {
    data->coins[0] = 40;
    Play({B(0, {{1, 1}, {2, 1}}), B(1, {{2, 1}, {1, 1}}), B(2, {})});
    TestSupport::LogCapture log;
    EXPECT_FALSE(model->StartNextLevel(false));
    EXPECT_TRUE(log.Contains("Active level is not completed!"));
    const auto result = model->SkipLevel();
    EXPECT_EQ(result.ResultBalance(), 40);
    EXPECT_EQ(user->Balance(), 40);
    EXPECT_EQ(user->LastCompletedLevelIndex(), 0);
    // No check of the completed state: a second skip finishes the level again.
    const auto again = model->SkipLevel();
    EXPECT_EQ(again.BalanceReward(), 40);
    EXPECT_EQ(again.ResultBalance(), 80);
    EXPECT_EQ(user->Balance(), 80);
    EXPECT_EQ(user->AdRewardCompletedLevelsCount(), 2);
    EXPECT_FALSE(model->RestartLevel());
    ASSERT_TRUE(model->StartNextLevel(false));
    EXPECT_EQ(model->GetLevel().Index(), 1);
    EXPECT_FALSE(model->IsLevelCompleted());
}

// The one save has full progress but an unfinished state, while the model itself ends up
// completed, which shows that saving comes before finishing.
TEST_F(GameModelTest, DailyChallengeSkipSavesProgressBeforeFinishing) {
    const Level daily(2, {B(0, {{1, 1}, {2, 1}}), B(1, {{2, 1}, {1, 1}}), B(2, {})});
    model->LoadGameState(model->CreateNewGameState(daily, daily.Bottles()), Daily());
    model->SkipLevel();
    ASSERT_EQ(repository->saves.size(), 1u);
    EXPECT_EQ(repository->saves[0].progress, 100);
    EXPECT_FALSE(repository->saves[0].state.IsLevelCompleted());
    EXPECT_TRUE(model->IsLevelCompleted());
}

// New ids must continue above the ones already on the loaded board. The layer with the least id is
// present, so the next one created is one higher. The saved extra bottle has capacity 2 and two
// uses left, so another use grows it to 3 instead of adding a second one.
TEST_F(GameModelTest, LoadedGameContinuesWithFreshIds) {
    // A saved game holding an extra bottle and a layer created in play.
    const Level level(2, {B(0, {{1, 2}, {2, 2}}), B(1, {{2, 2}}), B(2, {{1, 2}})});
    std::vector<Bottle> bottles{B(0, {{1, 2}}), B(1, {{2, 4}}), B(2, {}),
                                Bottle(LeastId, 2, 4, {Water(LeastId, 1, 2, false)})};
    GameModel fresh(data, user, repository);
    fresh.LoadGameState(GameState(level, bottles, 2, false), Daily());
    ASSERT_TRUE(fresh.PourWater(0, 2));
    const auto poured = fresh.GetBottles()[2];
    EXPECT_EQ(poured.GetTopWater().Id(), LeastId + 1) << "after the layer already on the board";
    ASSERT_TRUE(fresh.AddBottle(false));
    EXPECT_EQ(fresh.GetBottles().back().Volume(), 3);

    // A fresh model's counters start at 0: an extra bottle made from them would clash with bottle 0.
    GameModel other(data, user, repository);
    other.LoadGameState(GameState(level, level.Bottles(), 4, false), std::nullopt);
    ASSERT_TRUE(other.AddBottle(false));
    EXPECT_NE(other.GetBottles().back().Id(), 0);
    EXPECT_TRUE(other.IsBottleEmpty(other.GetBottles().back().Id()));
    EXPECT_FALSE(other.IsBottleEmpty(0));
    // An id that is not on the board reads as not empty and does not throw.
    EXPECT_FALSE(other.IsBottleEmpty(99));
}

// A refused state is dropped as a whole: its completed flag and its use count are not taken over,
// and the level starts from its own bottles with four uses. In the first state bottle 2 would hold
// 2 + 3 = 5 units of 4.
TEST_F(GameModelTest, InvalidSavedStateIsRefusedAndTheLevelStartsFresh) {
    const Level level(2, {B(0, {{1, 2}, {2, 2}}), B(1, {{2, 2}}), B(2, {{1, 2}})});
    TestSupport::LogCapture log;
    // Two bottles with one id, and one holding more than it can.
    model->LoadGameState(GameState(level, {B(0, {{1, 4}}), B(0, {}), B(2, {{1, 2}, {2, 3}})}, 0, true), Daily());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Saved game refused"));
    EXPECT_EQ(model->GetBottles().size(), 3u);
    EXPECT_EQ(Layers(model->GetBottles()[0]), Layers(level.Bottles()[0]));
    EXPECT_FALSE(model->IsLevelCompleted());
    EXPECT_EQ(model->GetAddBottleHintsCount(), 4);

    // Add-bottle uses that do not match the board: a later use would grow one of the level's
    // own bottles past its full capacity.
    struct Case {
        const char* name;
        std::vector<Bottle> bottles;
        std::int32_t uses;
    };
    // The use count has to agree with the board: it lies between 0 and 4, it is 4 without an extra
    // bottle, and it is lower once there is one.
    const std::vector<Case> cases{
        {"uses out of range", level.Bottles(), 7},
        {"uses spent without an extra bottle", {B(0, {{1, 2}}), B(1, {{2, 4}}), B(2, {{1, 2}})}, 2},
        {"an extra bottle with every use left",
         {B(0, {{1, 2}}), B(1, {{2, 4}}), B(2, {{1, 2}}), Bottle(LeastId, 1, 4, {})}, 4},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the message of an earlier refusal from satisfying this
        // check.
        TestSupport::LogCapture caseLog;
        model->LoadGameState(GameState(level, c.bottles, c.uses, false), Daily());
        EXPECT_TRUE(caseLog.Contains(Platform::LogLevel::Error, "Saved game refused")) << c.name;
        EXPECT_EQ(model->GetBottles().size(), 3u) << c.name;
        EXPECT_EQ(Layers(model->GetBottles()[0]), Layers(level.Bottles()[0])) << c.name;
        EXPECT_EQ(model->GetAddBottleHintsCount(), 4) << c.name;
    }
    // The first use after a refusal adds a fourth bottle, and the level's last own bottle keeps
    // its capacity of 4.
    ASSERT_TRUE(model->AddBottle(false));
    EXPECT_EQ(model->GetBottles().size(), 4u);
    EXPECT_EQ(model->GetBottles()[2].Volume(), 4);

    // The saved level has no bottles, so it cannot be started afresh either. Nothing has been
    // completed in this test, so the regular level is 0.
    model->LoadGameState(GameState(Level(2, {}), {}, 4, false), Daily());
    EXPECT_EQ(model->GetLevel().Index(), 0) << "no level to start fresh: the regular level";
}

}  // namespace
}  // namespace GameTests
