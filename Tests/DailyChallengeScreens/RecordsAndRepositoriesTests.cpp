/*
 * Checks the daily challenge records at three levels: mappers fed with hand-built entities,
 * repositories over an in-memory service, and the function that generates a day's level and keeps
 * it in the preference store. The user profile and statistics mappers are covered at the end. The
 * fixture gives its tests a temporary data folder, a fixed clock and a service whose recorded
 * reads and saves can be inspected afterwards. Several calls pass a time of day on purpose while
 * the expected id or key is midnight of that day or the first of its month.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeGameRepository.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengeResultMapper.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesMonthlySummaryMapper.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"
#include "Scripts/Features/Game/Data/GameStateMapper.h"
#include "Scripts/Features/Game/Data/SerializableGameState.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"
#include "Scripts/Features/Game/Vesk/TessalineVeskUserMapper.h"
#include "Scripts/Features/Game/Vesk/UserViewModelMapper.h"
#include "Scripts/Features/Game/Vesk/VeskCatalogItemMapper.h"
#include "Tests/DailyChallengeScreens/DailyChallengesTestApp.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/InMemoryDailyChallengesService.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace DailyChallengesTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
using namespace std::chrono;
namespace Entities = Korvashane::Vesk::Core::Entities;
using Korvashane::Engine::Flow::LoadingMode;
using Korvashane::Vesk::Core::Properties::PropertyValue;

// The hours are added to midnight UTC, so Date(2026, 12, 20, 18) is still the 20th, while 24 hours
// would give midnight of the 21st.
sys_seconds Date(int y, unsigned m, unsigned d, int hours = 0) {
    return sys_days(year(y) / month(m) / day(d)) + std::chrono::hours(hours);
}
// Gives whole seconds since 1970, the integer form in which the entities below take their days and
// months.
std::int64_t Unix(sys_seconds t) {
    return t.time_since_epoch().count();
}

class RecordsTest : public TestSupport::FrameFixture {
protected:
    // The base fixture goes first because the clock is used a few lines later. The data folder is
    // set before the preference store is reset, so an instance made after the reset finds the new
    // path already in place.
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        clock->SetUtcNow(Date(2026, 12, 20, 10));
        service = std::make_shared<TestSupport::InMemoryDailyChallengesService>();
        // VeskDailyChallengesRepository::Create() takes no arguments, so the service has to be
        // installed in the application for the repository to see what a test puts into it.
        TestApplication::Use(service, std::make_shared<RecordingNavigator>());
    }
    // Uninstalls the service and navigator, so the application does not carry them over into the
    // next test.
    void TearDown() override {
        TestApplication::Use(nullptr, nullptr);
        FrameFixture::TearDown();
    }
    // Drives the task to its end and hands back its value, which lets a test read like synchronous
    // code. A failure inside the task is thrown from here, and the not-found test relies on that.
    template <typename T>
    T Await(Platform::Async::Task<T> task) {
        return Platform::Async::RunUntilComplete(task);
    }

    TestSupport::TempDir data;
    std::shared_ptr<TestSupport::InMemoryDailyChallengesService> service;
};

TEST(DailyChallengeMappersTest, DayResultsAreCompletedOnlyAtAHundredAndCarryNoSaveOfTheirOwn) {
    VeskDailyChallengeResultMapper mapper;
    // The 99 row guards the border: a looser threshold could still pass with 100 and 50 alone.
    // Only the first row spells out std::pair, which fixes the element type for the bare braces
    // after it.
    for (const auto& [progress, completed] : {std::pair{100, true}, {99, false}, {50, false}}) {
        const auto result =
            mapper.Map(Entities::DcDayResult("u", Unix(Date(2026, 12, 5)), progress, false, 1, 2));
        EXPECT_EQ(result.Id(), Date(2026, 12, 5));
        EXPECT_EQ(result.Progress(), progress);
        EXPECT_EQ(result.IsCompleted(), completed) << progress;
        // The text is an empty JSON object, yet it counts as a save being there. Loading such a
        // text as a game is another matter: the game repository refuses "{}" further down.
        EXPECT_EQ(result.GameSaveData(), "{}");
        EXPECT_TRUE(result.HasGameSave());
        EXPECT_FALSE(result.IsNone());
    }
}

// February 2028 is in a leap year, so the 29 days can only come from the calendar, as there is no
// month result to supply a total.
TEST(DailyChallengeMappersTest, AMonthWithoutAResultCountsItsDaysAndOffersNoReward) {
    VeskDailyChallengesMonthlySummaryMapper mapper(std::make_shared<VeskCatalogItemMapper>());
    const Entities::CatalogItem cup("Bottle_03", "Bottles/Bottle_03", "bottle", "cosmetics");
    // The flag is true here but the month result is nullopt, and the mapped reward must then be
    // neither taken nor available.
    const auto empty =
        mapper.Map(Entities::DcMonthSummary("u", Unix(Date(2028, 2, 1)), cup, true, std::nullopt));
    EXPECT_EQ(empty.Id(), Date(2028, 2, 1));
    EXPECT_EQ(empty.TotalDays(), 29);
    EXPECT_EQ(empty.DaysCompleted(), 0);
    EXPECT_EQ(empty.DaysInProgress(), 0);
    EXPECT_FALSE(empty.IsRewardTaken()) << "the summary's flag is not believed without a month result";
    EXPECT_FALSE(empty.IsRewardAvailable());
    EXPECT_EQ(empty.Prize().Id(), "Bottle_03");
    EXPECT_EQ(empty.Prize().Path(), "Bottles/Bottle_03");
    EXPECT_EQ(empty.Prize().Class(), "bottle");
    EXPECT_EQ(empty.Prize().Family(), "cosmetics");
    EXPECT_FALSE(empty.Prize().IsNone());

    // The same month with all 29 of 29 days completed and the summary's flag false: now the reward
    // is available and not yet taken.
    const Entities::DcMonthResult done("u", Unix(Date(2028, 2, 1)), 2, Entities::DcMonthState::Completed, 29,
                                       29, 0, 0, 0);
    const auto full = mapper.Map(Entities::DcMonthSummary("u", Unix(Date(2028, 2, 1)), cup, false, done));
    EXPECT_EQ(full.DaysCompleted(), 29);
    EXPECT_EQ(full.TotalDays(), 29);
    EXPECT_TRUE(full.IsRewardAvailable());
    EXPECT_FALSE(full.IsRewardTaken());
}

TEST_F(RecordsTest, TheRepositoryPassesTheLoadingModeOnAndMapsEveryAnswerInOrder) {
    // December 2 is put in before December 1, so an answer in insertion order would fail the check
    // on the first result below.
    service->Put(Date(2026, 11, 3), 100);
    service->Put(Date(2026, 12, 2), 50);
    service->Put(Date(2026, 12, 1), 100);
    auto repository = VeskDailyChallengesRepository::Create();

    // Three days in two months collapse into two summaries, each identified by the first day of
    // its month, the earlier month first.
    const auto months = Await(repository->GetDailyChallengesOverview(LoadingMode::Local));
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].Id(), Date(2026, 11, 1));
    EXPECT_EQ(months[1].Id(), Date(2026, 12, 1));
    // The 17th at nine o'clock only selects the month. Both December days come back and the
    // November one stays out.
    const auto results =
        Await(repository->GetDailyChallengesResults(Date(2026, 12, 17, 9), LoadingMode::Remote));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Id(), Date(2026, 12, 1));
    EXPECT_TRUE(results[0].IsCompleted());
    EXPECT_EQ(results[1].Progress(), 50);
    // Progress 100 counts as completed and 50 as in progress. Were November's finished day
    // included, the first count would be 2.
    const auto december =
        Await(repository->GetDailyChallengesMonthlySummary(Date(2026, 12, 9), LoadingMode::Local));
    EXPECT_EQ(december.DaysCompleted(), 1);
    EXPECT_EQ(december.DaysInProgress(), 1);
    // Asking at 15:00 must still find the record kept for midnight of that day.
    EXPECT_TRUE(Await(repository->GetDailyChallengeResult(Date(2026, 12, 2, 15), LoadingMode::Remote)).Id() ==
                Date(2026, 12, 2));
    using Source = Entities::DataSource;
    // Comparing the whole vector checks three things at once: which source each call used, the
    // order of the calls, and that no call read the service twice.
    EXPECT_EQ(service->reads,
              (std::vector<Source>{Source::Local, Source::Remote, Source::Local, Source::Remote}));
}

TEST_F(RecordsTest, ADayNeverPlayedIsNotFoundWithItsInvariantDateInTheMessage) {
    auto repository = VeskDailyChallengesRepository::Create();
    // The call stands outside the try block, so the failure has to travel through the task. Thrown
    // straight from the call, it would end the test as an uncaught exception.
    auto task = repository->GetDailyChallengeResult(Date(2026, 12, 20), LoadingMode::Local);
    try {
        Await(task);
        FAIL() << "no failure";
    } catch (const Platform::KeyNotFoundException& e) {
        // The date is written month first, zero-padded and with a 24-hour time, the same form as
        // the preference keys below. The wording is compared letter for letter.
        EXPECT_STREQ(e.what(), "DailyChallengeResult for 12/20/2026 00:00:00 is not exists");
    }
    // Only remote reads are made to fail, so the overview is requested in remote mode. The
    // repository translates a missing day into KeyNotFoundException but lets this error through.
    service->FailReads(Entities::DataSource::Remote);
    EXPECT_THROW(Await(repository->GetDailyChallengesOverview(LoadingMode::Remote)), std::runtime_error)
        << "other failures surface unchanged";
}

TEST_F(RecordsTest, ADayLevelIsGeneratedOnceKeptUnderTheInvariantKeyAndReadBack) {
    // Generation draws on the shared random source, so a fixed seed makes the first level
    // repeatable.
    Platform::Random::SetSeed(7);
    GetDailyChallengeLevelFunction function;
    const auto first = function.Execute(Date(2026, 12, 20));
    auto& store = Platform::Storage::PreferenceStore::Instance();
    ASSERT_TRUE(store.HasKey("12/20/2026 00:00:00"));
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(first.Index(), 2);
    // A level holds two bottles more than it has colours: 8 bottles mean 6 colours and 12 mean 10.
    const auto colours = static_cast<int>(first.Bottles().size()) - 2;
    EXPECT_GE(colours, GetDailyChallengeLevelFunction::MinColorCount);
    EXPECT_LE(colours, GetDailyChallengeLevelFunction::MaxColorCount);

    // With another seed and a new function object, an equal level points to the kept one being
    // read rather than generated again. The request at 18:00 must lead to the same key as
    // midnight.
    Platform::Random::SetSeed(99);
    const auto again = GetDailyChallengeLevelFunction().Execute(Date(2026, 12, 20, 18));
    // Serialising both levels compares every stored detail at once. The remaining state arguments
    // are the same constants, so a difference in the text can only come from the level.
    const auto text = [](const Level& level) {
        return SerializableGameStateMapper().Map(GameState(level, {}, 0, false)).ToJsonText();
    };
    EXPECT_EQ(text(again), text(first)) << "the same bottles, layers and hidden flags";
    EXPECT_EQ(store.Count(), 1u);

    // Twelve different days give a spread of generated sizes. The set is ordered, so its first and
    // last elements are the smallest and largest colour counts.
    std::set<std::int32_t> counts;
    for (unsigned d = 1; d <= 12; ++d)
        counts.insert(static_cast<std::int32_t>(function.Execute(Date(2027, 1, d)).Bottles().size()) - 2);
    EXPECT_GE(*counts.begin(), 6);
    EXPECT_LE(*counts.rbegin(), 10);
}

TEST_F(RecordsTest, ACorruptKeptLevelIsRefusedAndGeneratedAfresh) {
    auto& store = Platform::Storage::PreferenceStore::Instance();
    // The first text does not parse at all. The second is well-formed JSON but describes a level
    // without bottles, so parsing alone is not enough to accept a kept level.
    for (const std::string bad : {"{not json", R"({"_level":{"_index":2,"_bottles":[]},"_bottles":[]})"}) {
        store.SetString("12/20/2026 00:00:00", bad);
        TestSupport::LogCapture log;
        const auto level = GetDailyChallengeLevelFunction().Execute(Date(2026, 12, 20));
        // Eight is the smallest generated size, six colours plus two.
        EXPECT_GE(level.Bottles().size(), 8u) << bad;
        EXPECT_TRUE(log.Contains("The kept level of the daily challenge 12/20/2026 00:00:00 is refused"))
            << bad;
        // Reading the store again shows that the fresh level has replaced the corrupt text, so the
        // next request for that day finds a usable one.
        const auto kept = SerializableGameState::FromJsonText(store.GetString("12/20/2026 00:00:00"));
        EXPECT_EQ(GameStateMapper().Map(kept).Level().Bottles().size(), level.Bottles().size());
    }
}

TEST_F(RecordsTest, TheGameRepositorySavesThroughTheServiceAndLoadsTheSaveBack) {
    TessalineDailyChallengeGameRepository repository(service, std::make_shared<GameStateMapper>(),
                                                     std::make_shared<SerializableGameStateMapper>());
    const auto level = GetDailyChallengeLevelFunction().Execute(Date(2026, 12, 20));
    // The level's own bottles serve as the current position, and the 1 is the hint count that must
    // survive the round trip below.
    const GameState state(level, level.Bottles(), 1, false);
    Platform::Async::RunUntilComplete(repository.SaveDailyChallengeResult(Date(2026, 12, 20), 50, state));
    // This stops the test when nothing was saved, because the following lines index the first
    // element.
    ASSERT_EQ(service->saved.size(), 1u);
    EXPECT_EQ(service->saved[0].Day(), Date(2026, 12, 20));
    EXPECT_EQ(service->saved[0].Progress(), 50);
    EXPECT_EQ(service->saved[0].GameId(), "classic");
    EXPECT_EQ(service->saved[0].GameSaveData(), SerializableGameStateMapper().Map(state).ToJsonText());

    const auto loaded =
        Platform::Async::RunUntilComplete(repository.GetDailyChallengeGameSave(Date(2026, 12, 20)));
    EXPECT_FALSE(loaded.IsNone());
    EXPECT_EQ(loaded.Bottles().size(), level.Bottles().size());
    EXPECT_EQ(loaded.AddBottleHintsCount(), 1);
    // A day without a save yields the None state here, whereas a missing result throws from the
    // other repository.
    EXPECT_TRUE(repository.LoadGameSave(Date(2026, 12, 21)).IsNone()) << "no save that day";
}

// Both directions must stay quiet for the caller: a failed save returns normally and an unreadable
// save loads as None, and each leaves its trace in the log.
TEST_F(RecordsTest, TheGameRepositoryNeverFailsTowardsTheGame) {
    TessalineDailyChallengeGameRepository repository(service, std::make_shared<GameStateMapper>(),
                                                     std::make_shared<SerializableGameStateMapper>());
    service->throwOnSave = true;
    {
        TestSupport::LogCapture log;
        EXPECT_NO_THROW(repository.SaveResult(Date(2026, 12, 20), 100, GameState::None()));
        EXPECT_TRUE(log.Contains("the database is gone"));
    }
    // One text is valid JSON without a game state in it, the other is an array that is never
    // closed. Both must end in the same empty state.
    for (const std::string bad : {"{}", "[1,2"}) {
        service->Put(Date(2026, 12, 19), 50, bad);
        TestSupport::LogCapture log;
        const auto loaded = repository.LoadGameSave(Date(2026, 12, 19));
        EXPECT_TRUE(loaded.IsNone()) << bad;
        EXPECT_TRUE(loaded.Bottles().empty());
        EXPECT_FALSE(log.Lines().empty()) << "a refused save is reported: " << bad;
    }
}

TEST(GameSideUserRecordsTest, StatisticsTakeTheLastCompleteLevelsItemOfEachGame) {
    using Entities::UserGameStatisticsItem;
    using Korvashane::Vesk::Core::Properties::GamePropertyValue;
    // The items carry the user id "u" although the profile belongs to "u1". The mapped numbers
    // still include them, so items are chosen by game and property, not by user.
    const auto item = [](const char* game, const char* property, std::int32_t value) {
        return UserGameStatisticsItem(
            "u", game,
            GamePropertyValue(property, PropertyValue(Entities::GamePropertyType::Integer, value)));
    };
    const Entities::User user("u1", "Ada", "avatar-3", "NZ", 1000, 2000);
    // The classic count appears as 4 and later as 12, and 12 must win. The stars item and the
    // tournament item are decoys that must not reach either count.
    const std::vector<UserGameStatisticsItem> items{
        item("classic", "complete_levels", 4), item("summary", "complete_levels", 7),
        item("classic", "stars", 99), item("tournament", "complete_levels", 50),
        item("classic", "complete_levels", 12)};
    TessalineVeskUserMapper mapper;
    const auto mapped = mapper.Map(Entities::UserProfile(user, items));
    EXPECT_EQ(mapped.Id(), "u1");
    EXPECT_EQ(mapped.Name(), "Ada");
    EXPECT_EQ(mapped.Avatar(), "avatar-3");
    EXPECT_EQ(mapped.CreatedAt(), sys_seconds(seconds(1000)));
    EXPECT_EQ(mapped.UpdatedAt(), sys_seconds(seconds(2000)));
    EXPECT_EQ(mapped.GameStatistics().Classic().CompleteLevels(), 12) << "the later item wins";
    EXPECT_EQ(mapped.GameStatistics().Summary().CompleteLevels(), 7);

    // Each item matches only half of the rule: the right game with another property, then the
    // right property with another game. Both counts stay at zero.
    const auto others = mapper.Map(
        Entities::UserProfile(user, {item("classic", "stars", 5), item("other", "complete_levels", 5)}));
    EXPECT_EQ(others.GameStatistics().Classic().CompleteLevels(), 0);
    EXPECT_EQ(others.GameStatistics().Summary().CompleteLevels(), 0);
    const auto bare = mapper.Map(user);
    EXPECT_EQ(bare.GameStatistics().Classic().CompleteLevels(), 0);
    EXPECT_EQ(bare.GameStatistics().Summary().CompleteLevels(), 0);
    // A null list is accepted and means no statistics.
    EXPECT_EQ(TessalineGameStatisticsMapper().Map("classic", nullptr).CompleteLevels(), 0);

    const auto viewModel = UserViewModelMapper().Map(mapped);
    EXPECT_EQ(viewModel.Id(), "u1");
    EXPECT_EQ(viewModel.Name(), "Ada");
    EXPECT_EQ(viewModel.Avatar(), "avatar-3");
}

TEST(GameSideUserRecordsTest, AStatisticBeyondThirtyTwoBitsIsRefusedRatherThanWrapped) {
    using Entities::UserGameStatisticsItem;
    using Korvashane::Vesk::Core::Properties::GamePropertyValue;
    // 2^40 is 1,099,511,627,776, far above the 32-bit maximum of 2,147,483,647. Its low 32 bits
    // are all zero, so cutting it down would give 0 and look just like a user without statistics.
    const std::vector<UserGameStatisticsItem> items{UserGameStatisticsItem(
        "u", "classic",
        GamePropertyValue("complete_levels",
                          PropertyValue(Entities::GamePropertyType::Long, std::int64_t{1} << 40)))};
    EXPECT_THROW(TessalineGameStatisticsMapper().Map("classic", &items),
                 Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace DailyChallengesTests
