// The level data the game ships, read through the game's own loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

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

// Loads the levels once for the whole suite, since reading them again for each test would only
// repeat the work. The tests share the one list by reference, so they must leave it unchanged.
class ShippedLevelsTest : public PrefsTest {
protected:
    static void SetUpTestSuite() {
        GameDataGateway gateway;
        levels().clear();  // a repeated run sets the suite up again
        const auto count = gateway.LevelsCount();
        for (std::int32_t i = 0; i < count; ++i) levels().push_back(gateway.GetLevel(i));
    }
    static std::vector<Level>& levels() {
        static std::vector<Level> all;
        return all;
    }
};

// Copies the bottles with their hidden layers shown. Signatures are taken from these copies, so
// two levels that differ only in what is hidden count as alike.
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
    // An assertion rather than an expectation: with no levels the loop would check nothing and
    // all.front() below would be undefined.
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
        // Four units of a colour fill exactly one bottle of volume 4, which is what lets each
        // colour end in a full bottle of its own.
        for (const auto& [color, count] : units) EXPECT_EQ(count, 4) << "level " << i << " colour " << color;
        EXPECT_LE(level.Bottles().size(), 14u) << i;
        // Level 0 is the tutorial and is exempt from this rule and from the colour limit below.
        if (i > 0) {
            EXPECT_EQ(empty, 2) << i;
        }
        if (i > 0 && i < 10) {
            EXPECT_LE(units.size(), 4u) << i;
        }
        if (i < 60) {
            EXPECT_FALSE(hidden) << i;
        }
        // Twelve colours make 48 units, which need at least twelve bottles. With the two empty
        // ones that is 14, just the most a level may have.
        if (i >= 590) {
            EXPECT_EQ(units.size(), 12u) << i;
        }
        hiddenSeen = hiddenSeen || hidden;
        // insert reports false for a signature already in the set, so the message names the later
        // of two alike levels.
        EXPECT_TRUE(signatures.insert(LevelSignature::Of(Revealed(level.Bottles()))).second)
            << "level " << i << " is alike an earlier one";
    }
    // Without this, the check on the first 60 levels would also pass if the loader lost every
    // hidden mark.
    EXPECT_TRUE(hiddenSeen);

    // The tutorial pours from its first bottle into the next.
    const auto& tutorial = all.front().Bottles();
    ASSERT_GE(tutorial.size(), 2u);
    EXPECT_FALSE(tutorial[0].IsEmpty());
    EXPECT_TRUE(MutableBottle(tutorial[0]).CanPourTo(MutableBottle(tutorial[1])));
}

// Solves each level from its data, then replays the moves in one GameModel that is kept for all
// levels. Solver and model must agree on every pour and on the moment the level is finished.
TEST_F(ShippedLevelsTest, EveryLevelIsSolvableAndTheModelPlaysItToItsEnd) {
    auto data = std::make_shared<GameDataGateway>();
    auto user = std::make_shared<InMemoryUserDataGateway>();
    GameModel model(data, user, std::make_shared<InMemoryDailyChallengeGameRepository>());
    for (const auto& level : levels()) {
        const auto solution = LevelSolver(level.Bottles()).Solve();
        ASSERT_EQ(solution.Status, SolveStatus::Solved) << "level " << level.Index();

        // StartGame picks the level after the last completed one, so the index is set one lower;
        // for level 0 that is -1, the value of a fresh installation.
        user->SetLastCompletedLevelIndex(level.Index() - 1);
        model.StartGame();
        ASSERT_EQ(model.GetLevel().Index(), level.Index());
        std::optional<PourWaterResult> last;
        for (const auto& move : solution.Moves) {
            // Checked before each pour, so the board may become complete with the last move and no
            // sooner.
            ASSERT_FALSE(model.IsLevelCompleted()) << "level " << level.Index() << " solved early";
            last = model.PourWater(move.FromBottleId, move.ToBottleId);
            ASSERT_TRUE(last) << "level " << level.Index() << ": the model refused a pour the solver made";
        }
        // last is tested first because it stays empty when the solution has no moves; a level that
        // starts out solved fails here.
        ASSERT_TRUE(last && last->IsLevelComplete() && last->LevelResult()) << "level " << level.Index();
        // The test stored the index minus one, so the higher value can only come from the model's
        // own record of the win.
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
    // A set, so an id that appears twice counts once and the minimum of 14 below means distinct
    // ids.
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
    // These ids are required whether or not a shipped level uses them.
    for (std::int32_t daily = 2; daily <= 11; ++daily) EXPECT_TRUE(ids.count(daily)) << daily;
    for (const auto& level : levels())
        for (const auto& b : level.Bottles())
            for (const auto& w : b.Content()) EXPECT_TRUE(ids.count(w.ColorId())) << w.ColorId();
}

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Undoes the sRGB curve, as the matrices and the Lab conversion work on linear light. A channel of
// 0.5 becomes about 0.214.
double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIE L*a*b* (D65) of a linear RGB colour.
Rgb ToLab(const Rgb& c) {
    // x and z are divided by the white point, while y needs no divisor because its weights add up
    // to 1. White thus gives about 1 for all three, so L is 100 and a and b are near 0.
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    // The straight part replaces the cube root near zero, where that gets too steep. Both give
    // about 0.207 at the joint, and f(0) is 16/116, which makes L exactly 0 for black.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// The matrices can push a channel out of range, hence the clamp. Pure red under protanopia gives a
// blue of -0.0039, which becomes 0.
Rgb Simulate(const Rgb& c, const Matrix& m) {
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return out;
}

// Taken on Lab values, this plain distance is the CIE76 colour difference.
double Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Two waters side by side must be told apart by every player, the colour blind included:
// each pair of palette colours stays apart in normal vision and in simulated protanopia,
// deuteranopia and tritanopia (full-severity simulation matrices on linear RGB).
TEST(WaterColorPalette, EveryPairIsDistinguishableAlsoWithColourBlindness) {
    const auto palette = Platform::Storage::Resources::LoadJson("Water Color Palette");
    ASSERT_TRUE(palette);
    std::vector<std::pair<std::int32_t, Rgb>> colors;
    for (const auto& entry : palette->at("_colors")) {
        const auto& c = entry.at("_color");
        colors.push_back({entry.at("_id").get<std::int32_t>(),
                          {ToLinear(c.at("r").get<double>()), ToLinear(c.at("g").get<double>()),
                           ToLinear(c.at("b").get<double>())}});
    }
    // Keeps the pair loops from passing on a short or empty list.
    ASSERT_GE(colors.size(), 14u);
    const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const Matrix protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
    const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
    const Matrix tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};
    // The last number is the least distance allowed. Normal vision must reach 20, the simulated
    // ones 10, as they fold colours closer together.
    const std::vector<std::tuple<const char*, Matrix, double>> visions{
        {"normal vision", identity, 20.0},
        {"protanopia", protanopia, 10.0},
        {"deuteranopia", deuteranopia, 10.0},
        {"tritanopia", tritanopia, 10.0},
    };
    for (const auto& [name, matrix, least] : visions) {
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // Starting at i + 1 takes each pair once and skips a colour against itself, whose
            // distance is 0. Fourteen colours make 91 pairs per vision.
            for (std::size_t j = i + 1; j < colors.size(); ++j) {
                const auto d = Distance(ToLab(Simulate(colors[i].second, matrix)),
                                        ToLab(Simulate(colors[j].second, matrix)));
                EXPECT_GE(d, least) << name << ": colours " << colors[i].first << " and " << colors[j].first;
            }
        }
    }
}

}  // namespace
}  // namespace GameTests
