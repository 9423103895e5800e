/*
 * Feeds the game's loaders input they must survive: JSON nested far too deep, a huge malformed
 * string, and stored level indexes outside the catalogue of levels. Bad text has to end in a
 * FormatException the caller can catch, and a bad index in a logged error and a playable first
 * level.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Catalog/CatalogLibrary.h"
#include "Scripts/Features/Game/Data/LevelDataEntry.h"
#include "Scripts/Features/Game/Data/SerializableGameState.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Game/GameTestSupport.h"
#include "Tests/Support/LogCapture.h"

namespace HostileInputTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;

std::string DeepArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A depth of 300,000 gives 600,000 balanced brackets, valid JSON in form, so only the depth can be
// the reason to refuse it. A parser recursing once per bracket could exhaust the stack, which no
// catch can handle.
TEST(GameDataText, SavedGamesLevelsAndTheCatalogRefuseDeepTextWithAFormatError) {
    const auto deep = DeepArrays(300'000);
    const auto deepField = R"({"_bottles":)" + deep + "}";
    EXPECT_THROW((void)SerializableGameState::FromJsonText(deep), Platform::FormatException);
    EXPECT_THROW((void)SerializableGameState::FromJsonText(deepField), Platform::FormatException);
    EXPECT_THROW((void)LevelDataEntry::FromJsonText(deepField), Platform::FormatException);
    EXPECT_THROW((void)CatalogLibrary::FromJsonText(R"({"_items":)" + deep + "}"), Platform::FormatException);
    // A raw control character is not allowed inside a JSON string, and here it comes after a
    // million valid ones. The exception is caught by hand because its message must stay short
    // instead of repeating the input.
    try {
        (void)SerializableGameState::FromJsonText("[\"" + std::string(1'000'000, 'x') + "\x02\"]");
        ADD_FAILURE() << "accepted";
    } catch (const Platform::FormatException& e) {
        EXPECT_LT(std::string(e.what()).size(), 400u);
    }
}

class StoredLevelIndex : public GameTests::PrefsTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(StoredLevelIndex, OutOfRangeLogsAnErrorAndStartsAtTheFirstLevel) {
    Korvashane::Engine::Logging::KVLog::SetLoggerActive(true);
    TestSupport::LogCapture log;
    auto data = std::make_shared<GameTests::FakeGameDataGateway>();
    // Only level 0 exists, with two bottles, so the index and bottle count checked below identify
    // it.
    data->levels[0] = {GameTests::B(0, {{1, 2}}), GameTests::B(1, {})};
    auto user = std::make_shared<UserDataGateway>();
    GameModel model(data, user, std::make_shared<GameTests::InMemoryDailyChallengeGameRepository>());
    user->SetLastCompletedLevelIndex(GetParam());
    model.StartGame();
    EXPECT_EQ(model.GetLevel().Index(), 0);
    EXPECT_EQ(model.GetBottles().size(), 2u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "is out of range; starting at the first level"));
}

// The limits of int32 are included because stepping past either one overflows.
INSTANTIATE_TEST_SUITE_P(Indexes, StoredLevelIndex,
                         ::testing::Values(-2, -1000, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()));

}  // namespace
}  // namespace HostileInputTests
