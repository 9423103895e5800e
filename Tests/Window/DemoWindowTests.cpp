// The framework demo and the scene demo in the window, tapped and dragged where the frame
// shows their parts.
#include <gtest/gtest.h>

#include <optional>

#include "Apps/AppScenes.h"
#include "Engine/Scripts/Scenes/Demo/SceneDemo.h"
#include "Engine/Scripts/UI/Recyclers/AlbumView.h"
#include "Engine/Scripts/UI/Recyclers/ListView.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/KeyCode.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/UI/Text.h"
#include "Tests/Support/WindowDriver.h"
#include "Tests/Window/WindowTestScenes.h"

namespace WindowTests {
namespace {

using namespace TestSupport;
using Platform::Color;
using Platform::Render::PixelBuffer;

Color Hex(const char* hex) { return Color::FromHex(hex).value(); }

// Indexed by page, counted from zero, so the position of a colour is the page number that
// ShownPage returns.
const Color PageColours[] = {Hex("#5C6BC0"), Hex("#26A69A"), Hex("#EF5350")};
const Color PageButton = Hex("#37474F");
const Color RowColours[] = {Hex("#E3F2FD"), Hex("#BBDEFB")};

// The album page the frame shows: the page colour covering the most pixels.
int ShownPage(const PixelBuffer& frame) {
    // A colour must cover more than a fiftieth of the frame to count: at 540 by 960 that is more
    // than 10368 pixels. If no page colour does, the result is -1, so stray pixels aren't taken
    // for a page.
    int best = -1, most = frame.Width() * frame.Height() / 50;
    for (int page = 0; page < 3; ++page) {
        const int count = CountColour(frame, PageColours[page], std::nullopt, 6);
        // The comma keeps both assignments under the if; most rises with each better page, so the
        // largest area wins.
        if (count > most) best = page, most = count;
    }
    return best;
}

// The album's page buttons, left to right.
std::vector<PixelBlob> PageButtons(const PixelBuffer& frame) {
    auto blobs = FindBlobs(frame, PageButton, 6);
    // Sorted by left edge so that index 0 is the previous button and index 1 the next, whatever
    // order the blobs are found in.
    std::sort(blobs.begin(), blobs.end(), [](auto& a, auto& b) { return a.bounds.x < b.bounds.x; });
    return blobs;
}

// Runs each test once per window size, with a new window on the framework demo.
class FrameworkDemoWindowTest : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        RegisterScenes();
        const auto size = GetParam();
        window.emplace(WindowDriver::Options{size.width, size.height, Tessaline::App::kFrameworkDemoSceneName});
        // Resizes the window after the scene has been opened, so the layout has to adapt to a
        // change instead of starting at its final size.
        if (size.resizeTo) window->Resize(size.resizeTo->first, size.resizeTo->second);
        // Gives the scene time to lay itself out before a test reads its first frame.
        window->RunFor(0.2);
    }
    // Optional because the window may only be created in SetUp, once the scenes are registered.
    std::optional<WindowDriver> window;
};

TEST_P(FrameworkDemoWindowTest, TheAlbumsButtonsTurnThePageTheFrameShows) {
    ASSERT_EQ(ShownPage(window->Frame()), 0);
    // The buttons are located once and the same points are tapped throughout, which relies on them
    // staying in place while the pages turn.
    auto buttons = PageButtons(window->Frame());
    ASSERT_EQ(buttons.size(), 2u) << "the previous and next buttons are drawn";
    window->Tap(buttons[1].centre);
    // Each check reads a fresh frame, for up to five seconds, because the page doesn't have to
    // change in the frame of the tap. Page numbers in the messages start at one, those of
    // ShownPage at zero.
    EXPECT_TRUE(window->RunUntil([&] { return ShownPage(window->Frame()) == 1; }, 5)) << "> shows page 2";
    window->Tap(buttons[1].centre);
    EXPECT_TRUE(window->RunUntil([&] { return ShownPage(window->Frame()) == 2; }, 5)) << "> shows page 3";
    window->Tap(buttons[0].centre);
    EXPECT_TRUE(window->RunUntil([&] { return ShownPage(window->Frame()) == 1; }, 5)) << "< goes back to page 2";
}

TEST_P(FrameworkDemoWindowTest, DraggingTheListUpwardsScrollsItsRows) {
    auto rows = FindBlobs(window->Frame(), RowColours[1], 4);
    ASSERT_GE(rows.size(), 2u) << "the list's rows are drawn";
    auto list = Platform::GameObject::Find("Canvas/Panel/RecycledList");
    ASSERT_TRUE(list);
    auto view = list->GetComponent<Korvashane::Engine::UI::Recyclers::ListView>();
    ASSERT_EQ(view->FindFirstVisibleAdapterItemIndex(), 0);
    // Largest y first, as y grows downwards. Starting from the lowest row leaves the most room for
    // an upward drag.
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.bounds.y > b.bounds.y; });
    const PixelPoint from = rows.front().centre;  // the lowest row of that colour
    // A copy of the frame taken before the drag, to compare with the one after it.
    const PixelBuffer before = window->Frame();
    // Moves up by a quarter of the window height, 240 pixels in a window 960 high, so the distance
    // scales with the window size.
    window->Drag(from, {from.x, from.y - window->WindowHeight() / 4});
    window->RunFor(0.5);
    EXPECT_GT(view->FindFirstVisibleAdapterItemIndex(), 0) << "the rows moved up under the finger";
    // Ties the scrolling to the picture: the item index alone could change without anything being
    // redrawn. The changed area must reach above the point where the drag began.
    auto changed = ChangedRegion(before, window->Frame());
    ASSERT_TRUE(changed);
    EXPECT_LT(changed->y, from.y) << "what changed on screen is the list";
}

// A small and a large portrait window, and one that opens in portrait and is resized to 1000 by
// 700 landscape.
INSTANTIATE_TEST_SUITE_P(Sizes, FrameworkDemoWindowTest,
                         ::testing::Values(WindowSize{540, 960, std::nullopt}, WindowSize{1080, 1920, std::nullopt},
                                           WindowSize{540, 960, std::make_pair(1000, 700)}), SizeName);

const Color OpenButton = Color::FromBytes(250, 200, 60);
const Color OkButton = Color::FromBytes(120, 200, 110);

// Reads the label from the object tree, not from pixels. A missing label gives an empty string, so
// the comparison fails with a readable message instead of following a null object.
std::string Status() {
    auto label = Platform::GameObject::Find("SceneDemo/Status/Label");
    return label ? label->GetComponent<Platform::UI::Text>()->GetText() : std::string();
}

// The dialog is a scene of its own, so it counts as open while a scene of that name can be found.
bool DialogOpen() {
    return Platform::SceneLoader::GetSceneByName(Korvashane::Engine::Scenes::Demo::SceneDemoDialogName).IsValid();
}

TEST(SceneDemoWindowTest, TheDialogOpensOnATapOfItsButtonAndClosesOnATapOfOk) {
    RegisterScenes();
    WindowDriver window({.scene = Korvashane::Engine::Scenes::Demo::SceneDemoScreenName});
    auto open = CentreOfColour(window.Frame(), OpenButton, std::nullopt, 4);
    ASSERT_TRUE(open);
    window.Tap(*open);
    // Faded in whole: the OK button shows its own colour, not a blend.
    ASSERT_TRUE(window.RunUntil([&] { return CountColour(window.Frame(), OkButton, std::nullopt, 2) > 2000; }, 10));
    // Even a close match is gone, since the tolerance is small and the shade changes the button's
    // colour. The same count above 2000 later shows that the shade has lifted.
    EXPECT_EQ(CountColour(window.Frame(), OpenButton, std::nullopt, 4), 0) << "the shade covers the screen behind";
    // The dialog takes its OK once it has finished entering, when the screen stands still.
    ASSERT_TRUE(window.RunUntilStill());
    // Located only now, after the picture has come to rest, so the tap goes to where the button
    // finally stands.
    auto ok = CentreOfColour(window.Frame(), OkButton, std::nullopt, 2);
    ASSERT_TRUE(ok);
    window.Tap(*ok);
    ASSERT_TRUE(window.RunUntil([&] { return !DialogOpen(); }, 10));
    // The scene can be gone before the screen has caught up, so two more frames run before the
    // label and the picture are read.
    window.RunFrames(2);
    EXPECT_EQ(Status(), "The dialog closed: ok");
    EXPECT_GT(CountColour(window.Frame(), OpenButton, std::nullopt, 4), 2000) << "the screen shows again";
}

// Opens the dialog as the test above does but leaves it by key; the status then names "back"
// instead of "ok", which shows that the screen learns how the dialog was closed.
TEST(SceneDemoWindowTest, TheBackKeyClosesTheDialog) {
    RegisterScenes();
    WindowDriver window({.scene = Korvashane::Engine::Scenes::Demo::SceneDemoScreenName});
    auto open = CentreOfColour(window.Frame(), OpenButton, std::nullopt, 4);
    ASSERT_TRUE(open);
    window.Tap(*open);
    ASSERT_TRUE(window.RunUntil([&] { return CountColour(window.Frame(), OkButton, std::nullopt, 2) > 2000; }, 10));
    ASSERT_TRUE(window.RunUntilStill());  // the back key counts once the dialog has finished entering
    window.PressKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(window.RunUntil([&] { return !DialogOpen(); }, 10));
    window.RunFrames(2);
    EXPECT_EQ(Status(), "The dialog closed: back");
}

}  // namespace
}  // namespace WindowTests
