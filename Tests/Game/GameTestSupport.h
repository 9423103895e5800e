/*
 * Builds bottles from short lists and answers the game's data interfaces from plain containers, so
 * a test can set up a board and a player without files. Tests fill or read the public members of
 * the level source and the daily-challenge repository directly, while player data goes through the
 * interface's own setters and getters. PrefsTest is the part that touches storage: it points the
 * shared data folder and preference store at its own directory before a test and clears that
 * setting afterwards.
 */
#pragma once
// Small boards, a level source of our own, a daily-challenge repository in memory and a
// fresh preference store in a temporary folder, shared by the puzzle suites.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Scripts/Features/Game/Data/IGameDataGateway.h"
#include "Scripts/Features/Game/Model/ITessalineDailyChallengeGameRepository.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"
#include "Tests/Support/TempDir.h"

namespace GameTests {

using namespace Korvashane::Tessaline::Features::Game;

// One layer: colour, units, hidden.
struct L {
    std::int32_t color;
    std::int32_t volume;
    bool hidden = false;
};

// A bottle of capacity 4 (or `volume`) with layers bottom first; layer ids are id * 10 + k.
inline Bottle B(std::int32_t id, std::vector<L> layers, std::int32_t volume = 4, std::int32_t maxVolume = 0) {
    // Layer ids follow from the bottle id and the position, so bottle 2 with three layers gets 20,
    // 21 and 22. An eleventh layer would get 30, which is also the first layer id of bottle 3.
    std::vector<Water> content;
    std::int32_t k = 0;
    for (const auto& l : layers) content.emplace_back(id * 10 + k++, l.color, l.volume, l.hidden);
    // A maxVolume of 0 stands for "same as volume": B(1, {}) gets 4 and 4, while B(1, {}, 2, 4)
    // has capacity 2 and full capacity 4.
    return Bottle(id, volume, maxVolume == 0 ? volume : maxVolume, std::move(content));
}

// Colours of a bottle's layers, bottom first, with their units: {{color, volume}, ...}.
inline std::vector<std::pair<std::int32_t, std::int32_t>> Layers(const Bottle& b) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& w : b.Content()) out.emplace_back(w.ColorId(), w.Volume());
    return out;
}

class FakeGameDataGateway : public IGameDataGateway {
public:
    std::map<std::int32_t, std::vector<Bottle>> levels;
    std::map<std::int32_t, std::int32_t> coins;
    std::map<std::int32_t, std::int32_t> gifts;
    std::int32_t defaultCoins = 10;
    std::int32_t defaultGift = 10;
    std::vector<std::int32_t> chestIndexes;

    Level GetLevel(std::int32_t index) override {
        // With an empty map the fallback below would dereference end(), so this case has to leave
        // first.
        if (levels.empty()) throw std::out_of_range("no level");
        auto it = levels.find(index);
        // An index that was not set up takes the bottles of the lowest key, yet the Level still
        // carries the index asked for. With only key 0 filled in, GetLevel(7) returns those
        // bottles under index 7.
        if (it == levels.end()) it = levels.begin();
        return Level(index, it->second);
    }
    std::int32_t GetLevelBalanceReward(std::int32_t index) override {
        auto it = coins.find(index);
        // Looking up with find instead of [] keeps a query from adding a zero entry that would
        // hide the default next time.
        return it == coins.end() ? defaultCoins : it->second;
    }
    std::int32_t GetLevelGiftFillPercentReward(std::int32_t index) override {
        auto it = gifts.find(index);
        return it == gifts.end() ? defaultGift : it->second;
    }
    bool IsChestAvailableForLevel(std::int32_t index) override {
        for (auto i : chestIndexes)
            if (i == index) return true;
        return false;
    }
};

// Both methods do their work before returning and hand back a finished task, so a result is there
// as soon as the call ends. Tests can inspect saves for the number and order of the writes.
class InMemoryDailyChallengeGameRepository : public ITessalineDailyChallengeGameRepository {
public:
    struct Save {
        std::chrono::sys_seconds day;
        std::int32_t progress;
        GameState state;
    };
    std::vector<Save> saves;

    Platform::Async::Task<> SaveDailyChallengeResult(std::chrono::sys_seconds day, std::int32_t progress,
                                                     GameState gameData) override {
        saves.push_back({day, progress, std::move(gameData)});
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<GameState> GetDailyChallengeGameSave(std::chrono::sys_seconds day) override {
        // Saving appends and never replaces, so a day can occur more than once. Searching from the
        // back finds the latest entry: after progress 1 and then 3 for one day, the state saved
        // with 3 comes back.
        for (auto it = saves.rbegin(); it != saves.rend(); ++it)
            if (it->day == day) return Platform::Async::Task<GameState>::FromResult(it->state);
        // A day without a save is an ordinary answer, not a failure.
        return Platform::Async::Task<GameState>::FromResult(GameState::None());
    }
};

// The player data store in memory, for long runs where writing the file after every change
// would only measure the disk.
class InMemoryUserDataGateway : public IUserDataGateway {
public:
// Each use defines a setter and a getter that share one map entry, keyed by the property name as
// text. Until the setter has run, the getter gives the default without storing it.
#define GAME_TESTS_INT_PROPERTY(Name, Default)                               \
    void Set##Name(std::int32_t value) override { _ints[#Name] = value; }   \
    std::int32_t Name() override {                                           \
        auto it = _ints.find(#Name);                                         \
        return it == _ints.end() ? Default : it->second;                     \
    }
    GAME_TESTS_INT_PROPERTY(PurchasedBottlesCount, 0)
    GAME_TESTS_INT_PROPERTY(PurchasedBackgroundsCount, 0)
    GAME_TESTS_INT_PROPERTY(Balance, 0)
    GAME_TESTS_INT_PROPERTY(FortuneWheelFreeSpinCount, 0)
    GAME_TESTS_INT_PROPERTY(FortuneWheelAvailableSpinCount, 0)
    GAME_TESTS_INT_PROPERTY(GiftFillPercent, 0)
    GAME_TESTS_INT_PROPERTY(OpenedChestsCounter, 0)
    GAME_TESTS_INT_PROPERTY(TakenGiftsCounter, 0)
    GAME_TESTS_INT_PROPERTY(LastCompletedLevelIndex, -1)
    GAME_TESTS_INT_PROPERTY(LastCompletedLevelIndexOnStoreReview, -1)
    GAME_TESTS_INT_PROPERTY(AdRewardCompletedLevelsCount, 0)
    GAME_TESTS_INT_PROPERTY(FreeAddBottleHintsCount, 2)
    GAME_TESTS_INT_PROPERTY(FreeLightbulbHintsCount, 2)
    GAME_TESTS_INT_PROPERTY(UndoHintsCount, 6)
#undef GAME_TESTS_INT_PROPERTY

    void CollectBottleStyleId(const std::string& id) override { _bottles.push_back(id); }
    // Neither collect method looks for duplicates, so an id collected twice is listed twice, in
    // the order of the calls.
    void CollectBackgroundStyleId(const std::string& id) override { _backgrounds.push_back(id); }
    std::vector<std::string> CollectedBottlesStylesIds() override { return _bottles; }
    std::vector<std::string> CollectedBackgroundsStylesIds() override { return _backgrounds; }
    void SetActiveBottleStyleId(const std::string& value) override { _bottle = value; }
    std::string ActiveBottleStyleId() override { return _bottle; }
    void SetActiveBackgroundStyleId(const std::string& value) override { _background = value; }
    std::string ActiveBackgroundStyleId() override { return _background; }
    void SetNextFortuneWheelSpinCountUpdate(std::chrono::sys_seconds value) override { _wheel = value; }
    std::chrono::sys_seconds NextFortuneWheelSpinCountUpdate() override { return _wheel; }
    void SetNextAdRewardAvailable(std::chrono::sys_seconds value) override { _ad = value; }
    std::chrono::sys_seconds NextAdRewardAvailable() override { return _ad; }
    void SetIsUserRatedApp(bool value) override { _rated = value; }
    bool IsUserRatedApp() override { return _rated; }
    void NotifyHintsChanged() override {}
    void NotifyFortuneWheelChanged() override {}
    void NotifyBalanceChanged() override {}

private:
    std::map<std::string, std::int32_t> _ints;
    std::vector<std::string> _bottles, _backgrounds;
    // The active styles have a value from the start although the collected lists begin empty;
    // setting a style active does not add it to them.
    std::string _bottle = "Bottle_01", _background = "Background_01";
    // Value-initialised times are the epoch, so both lie in the past until a test sets them.
    std::chrono::sys_seconds _wheel{}, _ad{};
    bool _rated = false;
};

// Every test gets its own empty preference store.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be in place before Instance() is next used, and the old instance is
        // dropped in between so that it does not carry over from an earlier test.
        Platform::Storage::DataFolder::SetPath(_dir.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Storage::PreferenceStore::Instance().DeleteAll();
    }
    void TearDown() override {
        // Clearing and saving come first, while the path still leads to this test's directory;
        // only then are the path and the instance reset.
        Platform::Storage::PreferenceStore::Instance().DeleteAll();
        Platform::Storage::PreferenceStore::Instance().Save();
        Platform::Storage::DataFolder::SetPath({});
        Platform::Storage::PreferenceStore::ResetInstance();
    }
    const TestSupport::TempDir& Dir() const { return _dir; }

private:
    // As a member it is destroyed after TearDown, so the directory still exists during the last
    // Save().
    TestSupport::TempDir _dir;
};

}  // namespace GameTests
