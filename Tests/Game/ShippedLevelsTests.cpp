// The level data the game ships, read through the game's own loader.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Platform/Storage/Resources.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/Model/MutableBottle.h"
#include "Scripts/Features/Game/Solver/LevelSignature.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Game/GameTestSupport.h"

namespace GameTests {
namespace {

class ShippedLevelsTest : public PrefsTest {
protected:
    static void SetUpTestSuite() {
        GameDataGateway gateway;
        const auto count = gateway.LevelsCount();
        for (std::int32_t i = 0; i < count; ++i) levels().push_back(gateway.GetLevel(i));
    }
    static std::vector<Level>& levels() {
        static std::vector<Level> all;
        return all;
    }
};

std::vector<Bottle> Revealed(const std::vector<Bottle>& bottles) {
    std::vector<Bottle> out;
    for (const auto& b : bottles) {
        MutableBottle m(b);
        m.SetWaterVisible();
        out.push_back(m.ToImmutable());
    }
    return out;
}

TEST_F(ShippedLevelsTest, EveryLevelIsValidDistinctAndOnTheCurve) {
    const auto& all = levels();
    ASSERT_GE(all.size(), 600u);
    std::set<std::string> signatures;
    bool hiddenSeen = false;
    for (const auto& level : all) {
        const auto i = level.Index();
        std::map<std::int32_t, std::int32_t> units;
        std::int32_t empty = 0;
        bool hidden = false;
        for (const auto& b : level.Bottles()) {
            EXPECT_EQ(b.Volume(), 4) << i;
            EXPECT_EQ(b.MaxVolume(), 4) << i;
            empty += b.IsEmpty();
            for (const auto& w : b.Content()) {
                units[w.ColorId()] += w.Volume();
                hidden = hidden || w.IsHidden();
            }
        }
        for (const auto& [color, count] : units) EXPECT_EQ(count, 4) << "level " << i << " colour " << color;
        EXPECT_LE(level.Bottles().size(), 14u) << i;
        if (i > 0) {
            EXPECT_EQ(empty, 2) << i;
        }
        if (i > 0 && i < 10) {
            EXPECT_LE(units.size(), 4u) << i;
        }
        if (i < 60) {
            EXPECT_FALSE(hidden) << i;
        }
        if (i >= 590) {
            EXPECT_EQ(units.size(), 12u) << i;
        }
        hiddenSeen = hiddenSeen || hidden;
        EXPECT_TRUE(signatures.insert(LevelSignature::Of(Revealed(level.Bottles()))).second)
            << "level " << i << " is alike an earlier one";
    }
    EXPECT_TRUE(hiddenSeen);

    // The tutorial pours from its first bottle into the next.
    const auto& tutorial = all.front().Bottles();
    ASSERT_GE(tutorial.size(), 2u);
    EXPECT_FALSE(tutorial[0].IsEmpty());
    EXPECT_TRUE(MutableBottle(tutorial[0]).CanPourTo(MutableBottle(tutorial[1])));
}

TEST_F(ShippedLevelsTest, EveryLevelIsSolvableAndTheModelPlaysItToItsEnd) {
    auto data = std::make_shared<GameDataGateway>();
    auto user = std::make_shared<InMemoryUserDataGateway>();
    GameModel model(data, user, std::make_shared<InMemoryDailyChallengeGameRepository>());
    for (const auto& level : levels()) {
        const auto solution = LevelSolver(level.Bottles()).Solve();
        ASSERT_EQ(solution.Status, SolveStatus::Solved) << "level " << level.Index();

        user->SetLastCompletedLevelIndex(level.Index() - 1);
        model.StartGame();
        ASSERT_EQ(model.GetLevel().Index(), level.Index());
        std::optional<PourWaterResult> last;
        for (const auto& move : solution.Moves) {
            ASSERT_FALSE(model.IsLevelCompleted()) << "level " << level.Index() << " solved early";
            last = model.PourWater(move.FromBottleId, move.ToBottleId);
            ASSERT_TRUE(last) << "level " << level.Index() << ": the model refused a pour the solver made";
        }
        ASSERT_TRUE(last && last->IsLevelComplete() && last->LevelResult()) << "level " << level.Index();
        EXPECT_EQ(user->LastCompletedLevelIndex(), level.Index());
    }
}

TEST_F(ShippedLevelsTest, RewardsAndPaletteCoverEveryLevelAndColour) {
    GameDataGateway gateway;
    const auto count = gateway.LevelsCount();
    for (std::int32_t i = 0; i < count; ++i) {
        EXPECT_GT(gateway.GetLevelBalanceReward(i), 0) << i;
        const auto gift = gateway.GetLevelGiftFillPercentReward(i);
        EXPECT_GT(gift, 0) << i;
        EXPECT_LE(gift, 100) << i;
    }
    const auto palette = Platform::Storage::Resources::LoadJson("Water Color Palette");
    ASSERT_TRUE(palette);
    std::set<std::int32_t> ids;
    for (const auto& entry : palette->at("_colors")) {
        ids.insert(entry.at("_id").get<std::int32_t>());
        for (const char* channel : {"r", "g", "b", "a"}) {
            const auto v = entry.at("_color").at(channel).get<double>();
            EXPECT_GE(v, 0.0);
            EXPECT_LE(v, 1.0);
        }
    }
    EXPECT_GE(ids.size(), 14u);
    for (std::int32_t daily = 2; daily <= 11; ++daily) EXPECT_TRUE(ids.count(daily)) << daily;
    for (const auto& level : levels())
        for (const auto& b : level.Bottles())
            for (const auto& w : b.Content()) EXPECT_TRUE(ids.count(w.ColorId())) << w.ColorId();
}

}  // namespace
}  // namespace GameTests
