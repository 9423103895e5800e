// The offscreen renderer draws a frame only when its picture changed; every change that
// reaches the pixels must count as one, a move alone included.
#include <gtest/gtest.h>

#include "Platform/Core/GameObject.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Tests/Support/FrameFixture.h"

namespace {

using Platform::Color;

// Puts a red 20 x 20 square in the middle of a 200 x 100 picture, so it covers x 90 to 110 and y
// 40 to 60. The sample points in the test follow from these numbers.
class StillFrameTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        renderer = std::make_shared<Platform::Render::OffscreenRenderer>(200, 100);
        Platform::Render::RenderDriver::Use(renderer);
        auto canvas = Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        auto object = Platform::GameObject::Create("Square", canvas.get());
        object->GetRectTransform().SetSizeDelta({20, 20});
        image = object->AddComponent<Platform::UI::Image>();
        image->SetColor(Color::FromBytes(250, 20, 20));
    }
    void TearDown() override {
        // The driver is shared state: the renderer is taken out before the base fixture tears
        // down, so that later tests don't draw into it.
        Platform::Render::RenderDriver::Use(nullptr);
        FrameFixture::TearDown();
    }
    bool RedAt(int x, int y) const { return renderer->PixelAt(x, y) == Color::FromBytes(250, 20, 20); }

    std::shared_ptr<Platform::Render::OffscreenRenderer> renderer;
    std::shared_ptr<Platform::UI::Image> image;
};

TEST_F(StillFrameTest, EachKindOfChangeIsDrawnAndAStillFrameKeepsItsPixels) {
    Frame();
    ASSERT_TRUE(RedAt(100, 50));
    const auto still = renderer->Capture();
    Frames(3);
    EXPECT_EQ(renderer->Capture().DifferingShare(still, 0), 0.0);

    // A move alone: nothing but the transform's translation changes.
    image->GetRectTransform().SetAnchoredPosition({60, 0});
    // The centre goes from 100 to 160, so the square now covers x 150 to 170, and its old place at
    // x = 100 has to be cleared.
    Frame();
    EXPECT_TRUE(RedAt(160, 50)) << "moved";
    EXPECT_FALSE(RedAt(100, 50));

    image->SetColor(Color::FromBytes(20, 250, 20));
    Frame();
    EXPECT_EQ(renderer->PixelAt(160, 50), Color::FromBytes(20, 250, 20)) << "recoloured";

    image->GetRectTransform().SetSizeDelta({60, 20});
    Frame();
    // 185 lies outside the old right edge at 170 and inside the new one at 160 + 30 = 190, so only
    // a redraw at the new size can colour it.
    EXPECT_EQ(renderer->PixelAt(185, 50), Color::FromBytes(20, 250, 20)) << "resized";

    image->SetEnabled(false);
    Frame();
    EXPECT_EQ(renderer->PixelAt(160, 50), Color::Black()) << "hidden";
}

}  // namespace
