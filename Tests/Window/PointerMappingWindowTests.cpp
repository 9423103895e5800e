// A press reaches exactly the pixels drawn under it: the edge pixels of a small target take
// the press, the pixels just outside do not, whatever the window's size and bars.
#include <gtest/gtest.h>

#include <optional>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Tests/Support/WindowDriver.h"
#include "Tests/Window/WindowTestScenes.h"

namespace WindowTests {
namespace {

using namespace TestSupport;
using Platform::Color;

// Far from the back colour (20, 30, 40) in red and blue, so a match on this colour cannot take in
// the background.
const Color Target = Color::FromBytes(230, 40, 200);
// Shared by all the sizes and not reset between them, so the test compares it with its value just
// before each tap.
int clicks = 0;

void BuildTargetScene(Platform::Scene) {
    auto canvasObject = Platform::GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::UI::Canvas>()->SetReferenceResolution(Platform::Vector2{1080, 1920});
    auto back = Platform::GameObject::Create("Back", canvasObject.get());
    back->GetRectTransform().SetStretch();
    back->AddComponent<Platform::UI::Image>()->SetColor(Color::FromBytes(20, 30, 40));
    auto target = Platform::GameObject::Create("Target", canvasObject.get());
    target->GetRectTransform().SetSizeDelta({90, 70});
    target->GetRectTransform().SetAnchoredPosition({123, -321});
    target->AddComponent<Platform::UI::Image>()->SetColor(Target);
    target->AddComponent<Platform::UI::Button>()->OnClick().AddListener([] { ++clicks; });
}

class PointerMappingWindowTest : public ::testing::TestWithParam<WindowSize> {};

// The expected area is read from the drawn frame, not worked out from the layout, so drawing and
// hit testing are checked against each other.
TEST_P(PointerMappingWindowTest, TheEdgePixelsOfATargetTakeThePressAndThePixelsBesideThemDoNot) {
    Platform::SceneRegistry::Clear();
    Platform::SceneRegistry::Register("MappingTarget", BuildTargetScene);
    const auto c = GetParam();
    WindowDriver window({c.width, c.height, "MappingTarget"});
    // The resize comes before the first frame is read, or the bounds would belong to the old size.
    if (c.resizeTo) window.Resize(c.resizeTo->first, c.resizeTo->second);
    auto blobs = FindBlobs(window.Frame(), Target, 2);
    ASSERT_EQ(blobs.size(), 1u);
    const auto b = blobs.front().bounds;
    const int midX = b.x + b.width / 2, midY = b.y + b.height / 2;
    // Right() and Bottom() lie one past the last pixel: with x 10 and width 45 the last column
    // inside is 54, and 55 is already outside.
    const PixelPoint inside[] = {{b.x, midY}, {b.Right() - 1, midY}, {midX, b.y}, {midX, b.Bottom() - 1}};
    const PixelPoint outside[] = {{b.x - 1, midY}, {b.Right(), midY}, {midX, b.y - 1}, {midX, b.Bottom()}};
    for (auto p : inside) {
        // Looked at again before each tap, so a target that has moved or changed colour stops the
        // test here and not as a puzzling click count.
        ASSERT_TRUE(IsColour(window.Frame(), p, Target, 2));
        const int before = clicks;
        window.Tap(p);
        EXPECT_EQ(clicks, before + 1) << "the drawn pixel " << p.x << "," << p.y << " takes the press";
    }
    for (auto p : outside) {
        // The tolerance is 40 here against 2 above, so a blended edge pixel close to the target's
        // colour is refused too.
        ASSERT_FALSE(IsColour(window.Frame(), p, Target, 40));
        const int before = clicks;
        window.Tap(p);
        EXPECT_EQ(clicks, before) << "the pixel " << p.x << "," << p.y << " beside the target does not";
    }
}

// The two resized cases leave the 9:16 shape in opposite directions: 1000x700 is wider, 700x1500
// is narrower.
INSTANTIATE_TEST_SUITE_P(Sizes, PointerMappingWindowTest,
                         ::testing::Values(WindowSize{540, 960, std::nullopt}, WindowSize{1080, 1920, std::nullopt},
                                           WindowSize{540, 960, std::make_pair(1000, 700)},
                                           WindowSize{540, 960, std::make_pair(700, 1500)}), SizeName);

}  // namespace
}  // namespace WindowTests
