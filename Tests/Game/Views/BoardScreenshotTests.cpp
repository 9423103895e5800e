/*
 * Renders fixed boards off screen and compares each frame with a stored PNG. The fixture pins what
 * could change a picture between runs: the palette, the random seed and the picture size. Each
 * test builds its bottles by hand, advances the clock to a chosen moment and calls ExpectMatches,
 * which either compares or, in update mode, stores the frame.
 */
#include <cstdlib>
#include <filesystem>

#include "Platform/Core/Random.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/PixelBuffer.h"
#include "Platform/Render/RenderDriver.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"
#include "Tests/Game/Views/BoardFixture.h"

namespace BoardTests {
namespace {

// Two parent_path calls drop the last two components of the assets directory. A trailing slash on
// the macro would use up one of them.
const std::filesystem::path kScreenshots = std::filesystem::path(TESSALINE_ASSETS_DIR).parent_path().parent_path() / "Tests/Game/Views/Screenshots";

// Fourteen bottles in two rows: hidden layers, a reduced extra bottle and empty ones.
std::vector<Bottle> CrowdedBoard() {
    std::vector<Bottle> bottles;
    // Each of these bottles holds 1 + 1 + 2 = 4 units. For i = 3 that is a hidden unit of colour
    // 5, a hidden unit of colour 8 (3 % 3 is 0) and two units of colour 3. The modulo keeps
    // colours within the palette's 0 to 11.
    for (int i = 1; i <= 11; ++i)
        bottles.push_back(
            MakeBottle(i, {{(i + 2) % 12, 1, true}, {(i + 5) % 12, 1, i % 3 == 0}, {i % 12, 2}}));
    bottles.push_back(MakeBottle(12, {}));
    bottles.push_back(MakeBottle(13, {{4, 1}}));
    bottles.push_back(MakeBottle(14, {{5, 1}}, 2, 4));
    return bottles;
}

// The pictures keep their own colours, so tuning the shipped palette does not move them.
std::shared_ptr<const WaterColorPalette> PicturePalette() {
    const Platform::Color colors[] = {{0.84f, 0.37f, 0.00f}, {0.34f, 0.71f, 0.91f}, {0.90f, 0.62f, 0.00f},
                                      {0.00f, 0.62f, 0.45f}, {0.94f, 0.89f, 0.26f}, {0.00f, 0.45f, 0.70f},
                                      {0.80f, 0.47f, 0.65f}, {0.91f, 0.12f, 0.31f}, {0.55f, 0.13f, 0.72f},
                                      {0.60f, 0.38f, 0.16f}, {0.70f, 0.70f, 0.70f}, {0.72f, 0.92f, 0.25f}};
    std::vector<WaterColorPalette::PaletteColor> entries;
    // The position in the array is the colour id the bottles use, so reordering the colours
    // changes the pictures.
    for (int i = 0; i < 12; ++i)
        entries.emplace_back(i, colors[i]);
    return std::make_shared<WaterColorPalette>(std::move(entries));
}

class BoardScreenshotTest : public BoardFixture {
protected:
    void SetUp() override {
        // Installed before the base set-up, so that anything coloured there already uses it.
        WaterColorPalette::ResetActiveInstance(PicturePalette());
        BoardFixture::SetUp();
        // Seeded after the base set-up, so random numbers drawn there can't shift the sequence the
        // picture depends on.
        Platform::Random::SetSeed(7);
        renderer = std::make_shared<Platform::Render::OffscreenRenderer>(540, 960);
        Platform::Render::RenderDriver::Use(renderer);
    }
    void TearDown() override {
        Platform::Render::RenderDriver::Use(nullptr);
        BoardFixture::TearDown();
        WaterColorPalette::ResetActiveInstance();
    }

    // Compares the last frame with the stored picture; TESSALINE_UPDATE_SCREENSHOTS=1 stores it.
    void ExpectMatches(const std::string& name) {
        auto picture = renderer->Capture();
        const auto file = kScreenshots / (name + ".png");
        // TESSALINE_SCREENSHOT_DIR keeps a copy of every picture for a look by eye.
        if (const char* dir = std::getenv("TESSALINE_SCREENSHOT_DIR"))
            picture.SavePng((std::filesystem::path(dir) / (name + ".png")).string());
        // Only the variable's presence counts: even a value of 0 stores the picture and skips the
        // comparison.
        if (std::getenv("TESSALINE_UPDATE_SCREENSHOTS")) {
            std::filesystem::create_directories(kScreenshots);
            ASSERT_TRUE(picture.SavePng(file.string()));
            return;
        }
        auto reference = Platform::Render::PixelBuffer::LoadPng(file.string());
        ASSERT_TRUE(reference) << file;
        // Rendering is deterministic; the margin only absorbs edge smoothing, not a misplaced layer.
        const double differing = picture.DifferingShare(*reference, 48);
        // At 540 x 960 there are 518400 pixels, so 1036 differing ones pass and 1037 fail.
        if (differing > 0.002) {
            auto failed = std::filesystem::temp_directory_path() / (name + ".actual.png");
            picture.SavePng(failed.string());
            ADD_FAILURE() << differing * 100 << "% of the pixels differ; the picture is in " << failed;
        }
        // The mean covers the whole picture, so a slight shift spread widely can fail here
        // although few pixels count as differing.
        EXPECT_LT(picture.MeanAbsoluteDifference(*reference), 1.0);
    }

    std::shared_ptr<Platform::Render::OffscreenRenderer> renderer;
};

TEST_F(BoardScreenshotTest, ACrowdedBoardAtRest) {
    ShowBottles(CrowdedBoard(), true);
    Frames(3);
    ExpectMatches("BoardAtRest");
}

TEST_F(BoardScreenshotTest, ABottleTiltedMidPour) {
    ShowBottles(CrowdedBoard());
    // The bottles passed are the state after the pour. Bottle 3 loses its top layer 32, two units
    // of colour 3, which arrives in bottle 13 as the new layer 131.
    board->PourWater(
        MakePour(MakeBottle(3, {{5, 1, true}, {8, 1, true}}), MakeBottle(13, {{4, 1}, {3, 2}}), 131, 32, 2));
    RunFor(0.55);
    ExpectMatches("BoardMidPour");
}

TEST_F(BoardScreenshotTest, ASolvedBoardRevealedAndWaving) {
    std::vector<Bottle> solved;
    for (int i = 1; i <= 6; ++i)
        solved.push_back(MakeBottle(i, {{i, 2, true}, {i, 2}}));
    ShowBottles(solved);
    std::vector<Bottle> revealed;
    for (int i = 1; i <= 6; ++i)
        revealed.push_back(MakeBottle(i, {{i, 2}, {i, 2}}));
    // Same bottles and layers as shown above, with only the hidden flag cleared, so this reveals
    // water without moving it.
    board->InvalidateBottlesWaters(revealed);
    board->ForceBottlesWaving();
    RunFor(0.5);
    ExpectMatches("BoardSolved");
}

}  // namespace
}  // namespace BoardTests
