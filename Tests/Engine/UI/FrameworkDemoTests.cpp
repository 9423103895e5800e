/*
 * Builds the demonstration screen under a canvas for each test and drives it as a user would, with
 * taps and drags on objects found by path. SetUp looks up the list and the album in the finished
 * tree, and the tests compare what these recyclers report with the texts on screen. Scrolls and
 * page turns need frames to complete, so some frames run between an action and its check.
 */
#include "Engine/Scripts/Localizations/LocalizationSystem.h"
#include "Engine/Scripts/UI/Demo/FrameworkDemo.h"
#include "Engine/Scripts/UI/Recyclers/AlbumView.h"
#include "Engine/Scripts/UI/Recyclers/ListView.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/Storage/Resources.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/SyntheticInput.h"
#include "Platform/UI/Text.h"
#include "Tests/Support/FrameFixture.h"

namespace Korvashane::Engine::UI::Demo::Tests {
namespace {

using Platform::GameObject;
using Platform::UI::SyntheticInput;

// The demonstration content in the headless engine, driven by synthetic input.
class FrameworkDemoTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::Resources::SetRoot({});
        // An instance left by an earlier test would still hold that test's tables, so it goes
        // before the demo is built.
        Localizations::LocalizationSystem::Destroy();
        // The screen has the size of the canvas's reference resolution, so drag distances are the
        // same in both.
        Platform::Screen::SetSize(1080, 1920);
        auto canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Platform::UI::Canvas>()->SetReferenceResolution(Platform::Vector2{1080, 1920});
        auto panel = GameObject::Create("Framework", canvasObject.get());
        panel->GetRectTransform().SetStretch();
        BuildFrameworkDemo(*panel);
        Frame();
        list = GameObject::Find("Canvas/Framework/RecycledList")->GetComponent<Recyclers::ListView>();
        album = GameObject::Find("Canvas/Framework/AlbumArea/Album")->GetComponent<Recyclers::AlbumView>();
    }
    void TearDown() override {
        Localizations::LocalizationSystem::Destroy();
        FrameFixture::TearDown();
    }
    std::shared_ptr<Recyclers::ListView> list;
    std::shared_ptr<Recyclers::AlbumView> album;
};

TEST_F(FrameworkDemoTest, ListShowsTenThousandRowsWithAFewHolders) {
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Adapter()->GetItemsCount(), DemoRowsCount);
    // Holders in use plus those in the pool. The sum is taken before any scrolling and compared
    // again at the end, which shows that a jump across the whole list and a drag create no further
    // views.
    const int holders = list->ViewHoldersCount() + list->PooledViewHoldersCount();
    EXPECT_LT(holders, 20);
    auto firstLabel = GameObject::Find("Canvas/Framework/RecycledList/Content/Row/Label");
    ASSERT_NE(firstLabel, nullptr);
    EXPECT_EQ(firstLabel->GetComponent<Platform::UI::Text>()->GetText(), "Row 1");

    list->ScrollTo(DemoRowsCount - 1);
    // A jump lands two frames after the call, so three frames are enough.
    Frames(3);
    EXPECT_TRUE(list->IsItemVisible(DemoRowsCount - 1));
    // A finger drag upwards moves the list back toward its start.
    Platform::Vector2 centre;
    ASSERT_TRUE(SyntheticInput::CenterOf("Canvas/Framework/RecycledList", centre));
    SyntheticInput::Drag(centre, centre - Platform::Vector2{0, 400}, 10);
    Frames(60);
    EXPECT_FALSE(list->IsItemVisible(DemoRowsCount - 1));
    EXPECT_EQ(list->ViewHoldersCount() + list->PooledViewHoldersCount(), holders);
}

// Page indexes count from zero and the label from one, so index 1 reads "2 / 3". The active page
// goes from 0 to 1 by the button, to 2 by the swipe and back to 1 by the other button.
TEST_F(FrameworkDemoTest, AlbumTurnsItsThreePagesByButtonAndBySwipe) {
    ASSERT_TRUE(album);
    EXPECT_EQ(album->Adapter()->GetItemsCount(), DemoPagesCount);
    auto indicator = GameObject::Find("Canvas/Framework/AlbumArea/Indicator/Label")->GetComponent<Platform::UI::Text>();
    EXPECT_EQ(indicator->GetText(), "1 / 3");
    ASSERT_TRUE(SyntheticInput::Tap("Canvas/Framework/AlbumArea/Next"));
    Frames(30);
    EXPECT_EQ(album->ActivePageIndex(), 1);
    EXPECT_EQ(indicator->GetText(), "2 / 3");
    Platform::Vector2 centre;
    ASSERT_TRUE(SyntheticInput::CenterOf("Canvas/Framework/AlbumArea/Album", centre));
    SyntheticInput::Drag(centre, centre - Platform::Vector2{400, 0}, 8);
    Frames(30);
    EXPECT_EQ(album->ActivePageIndex(), 2);
    ASSERT_TRUE(SyntheticInput::Tap("Canvas/Framework/AlbumArea/Previous"));
    Frames(30);
    EXPECT_EQ(album->ActivePageIndex(), 1);
}

}  // namespace
}  // namespace Korvashane::Engine::UI::Demo::Tests
