/*
 * Loads the demonstration scene through the registry and operates it with synthetic taps and
 * drags, then checks the components and, where a picture matters, the rendered pixels. The fixture
 * registers the scene for each test; a test must choose its renderer before loading and run at
 * least one frame before it reads pixels. The renderer is shared global state, so TearDown
 * detaches it again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Apps/DemoScene.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/Render/NullRenderer.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/SyntheticInput.h"
#include "Platform/UI/Text.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

// Two parent steps lead from the assets directory to the folder that holds Tests. The macro must
// carry no trailing slash, because parent_path would spend one step on removing just that slash.
const std::filesystem::path kReference = std::filesystem::path(TESSALINE_ASSETS_DIR).parent_path().parent_path() / "Tests/Platform/Engine/DemoScene.png";

class DemoSceneTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Other suites register their own scenes; build index 0 must be the demonstration.
        SceneRegistry::Clear();
        Tessaline::Demo::RegisterDemoScene();
    }
    // The renderer is detached before the base fixture shuts down, and the registry is emptied
    // last so that the demo scene does not stay registered for later suites.
    void TearDown() override {
        Render::RenderDriver::Use(nullptr);
        FrameFixture::TearDown();
        SceneRegistry::Clear();
    }
    // The driver and the test share the renderer, so the test can read back what the frames drew.
    std::shared_ptr<Render::OffscreenRenderer> Offscreen() {
        auto renderer = std::make_shared<Render::OffscreenRenderer>(540, 960);
        Render::RenderDriver::Use(renderer);
        return renderer;
    }
};

TEST_F(DemoSceneTest, TheButtonChangesTheSwatchColourAndCountsClicks) {
    auto renderer = Offscreen();
    SceneLoader::LoadScene(0);
    Frames(2);
    auto swatch = GameObject::Find("Canvas/Swatch")->GetComponent<Image>();
    auto counter = GameObject::Find("Canvas/Counter")->GetComponent<Text>();
    EXPECT_EQ(swatch->GetColor(), Color::FromHex(Tessaline::Demo::SwatchColorHex(0)));
    // A point of the swatch below its centre (where the confetti starts): the canvas is drawn at
    // half its 1080 x 1920 layout size.
    Color before = renderer->PixelAt(330, 390);

    ASSERT_TRUE(SyntheticInput::Tap("Canvas/ColorButton"));
    // Colour and text are checked before any frame runs: the click handler has finished when Tap
    // returns. The pixel read further down does need a frame to be redrawn.
    EXPECT_EQ(swatch->GetColor(), Color::FromHex(Tessaline::Demo::SwatchColorHex(1)));
    EXPECT_EQ(counter->GetText(), "Clicks: 1");
    EXPECT_TRUE(GameObject::Find("Canvas/Confetti")->GetComponent<ParticleEmitter>()->IsRunning());
    Frame();
    Color after = renderer->PixelAt(330, 390);
    EXPECT_NE(before, after);
    auto expected = *Color::FromHex(Tessaline::Demo::SwatchColorHex(1));
    EXPECT_NEAR(after.r, expected.r, 0.02);
    EXPECT_NEAR(after.g, expected.g, 0.02);

    // Taps beside the button change nothing.
    SyntheticInput::Tap(Vector2{20, 480});
    EXPECT_EQ(counter->GetText(), "Clicks: 1");
}

TEST_F(DemoSceneTest, TheListScrollsUnderADragAndStaysInside) {
    Render::RenderDriver::Use(std::make_shared<Render::NullRenderer>());
    SceneLoader::LoadScene(Tessaline::Demo::kDemoSceneName);
    Frame();
    auto scroll = GameObject::Find("Canvas/ScrollView")->GetComponent<ScrollRect>();
    auto& content = GameObject::Find("Canvas/ScrollView/Viewport/Content")->GetRectTransform();
    float start = content.AnchoredPosition().y;
    ASSERT_TRUE(SyntheticInput::Drag("Canvas/ScrollView", {0, 150}, 8));
    // The drag is 150 long but only more than 100 is demanded, which leaves room for movement used
    // up before scrolling begins.
    EXPECT_GT(content.AnchoredPosition().y, start + 100);
    // Enough frames for the motion after the release to die out completely, since the velocity is
    // then compared with exactly zero.
    Frames(300);
    EXPECT_EQ(scroll->Velocity(), Vector2());
    EXPECT_GE(scroll->VerticalNormalizedPosition(), -0.001f);
    EXPECT_LE(scroll->VerticalNormalizedPosition(), 1.001f);
}

TEST_F(DemoSceneTest, TheOffscreenPictureMatchesTheStoredScreenshot) {
    auto renderer = Offscreen();
    SceneLoader::LoadScene(0);
    Frames(5);
    auto picture = renderer->Capture();
    auto reference = Render::PixelBuffer::LoadPng(kReference.string());
    // These are assertions because the lines after them dereference the reference and compare it
    // pixel by pixel, which needs equal sizes.
    ASSERT_TRUE(reference) << kReference;
    ASSERT_EQ(picture.Width(), reference->Width());
    ASSERT_EQ(picture.Height(), reference->Height());
    double differing = picture.DifferingShare(*reference, 48);
    // The share is a fraction: of 540 x 960 = 518400 pixels, up to 5184 may differ. ADD_FAILURE
    // does not end the test, so the mean difference is still checked after the picture is saved.
    if (differing > 0.01) {
        auto failed = std::filesystem::temp_directory_path() / "DemoScene.actual.png";
        picture.SavePng(failed.string());
        ADD_FAILURE() << differing * 100 << "% of the pixels differ; the picture is in " << failed;
    }
    EXPECT_LT(picture.MeanAbsoluteDifference(*reference), 3.0);
}

TEST_F(DemoSceneTest, AScreenshotIsWrittenAsAPngFile) {
    TestSupport::TempDir dir;
    auto renderer = Offscreen();
    SceneLoader::LoadScene(0);
    Frame();
    auto file = dir / "shot.png";
    ASSERT_TRUE(renderer->SavePng(file.string()));
    auto loaded = Render::PixelBuffer::LoadPng(file.string());
    ASSERT_TRUE(loaded);
    // With a tolerance of 0 the file must give back exactly the captured pixels.
    EXPECT_EQ(loaded->DifferingShare(renderer->Capture(), 0), 0);
    EXPECT_FALSE(renderer->SavePng((dir / "missing" / "shot.png").string()));
}

}  // namespace
