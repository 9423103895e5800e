/*
 * Tests the small widgets around the board: timed actions, view data, the list adapter, buttons,
 * the count badge, the sunshine mesh, the style registry, the rect helpers and the id check. Most
 * tests build their objects under the fixture's canvas, step frames by hand and read back the
 * component state, while the last two need no board. Timings rest on frames of 1/60 s, so a frame
 * count stands for a fixed time.
 */
#include <cmath>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Core/Mathf.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"
#include "Scripts/Features/Game/Views/ResourceIds.h"
#include "Scripts/Features/Game/Widgets/BackgroundView.h"
#include "Scripts/Features/Game/Widgets/BaseListAdapter.h"
#include "Scripts/Features/Game/Widgets/GameButtonView.h"
#include "Scripts/Features/Game/Widgets/IndicatorView.h"
#include "Scripts/Features/Game/Widgets/SunshineView.h"
#include "Scripts/Ui/Extensions.h"
#include "Tests/Game/Views/BoardFixture.h"
#include "Tests/Support/LogCapture.h"

namespace BoardTests {
namespace {

using Platform::GameObject;
namespace UI = Platform::UI;

class WidgetsTest : public BoardFixture {
protected:
    std::shared_ptr<GameObject> Canvas() { return GameObject::Find("DevBoard/Canvas"); }
};

TEST_F(WidgetsTest, TheContinuedActionReportsZeroRisesAndEndsWithOneTwice) {
    std::vector<float> reports;
    auto host = GameObject::Create("Host", Canvas().get())->AddComponent<RibbonView>();
    bool completed = false;
    host->StartContinuesAction(
        0.3f, 0, [&](float p) { reports.push_back(p); }, [&] { completed = true; });
    // Without a delay the zero is reported inside the call itself, before a frame has run.
    ASSERT_EQ(reports, std::vector<float>{0});
    // 17 frames are about 0.283 s, just short of the 0.3 s duration. The 18th reaches it, reports
    // 1 twice and calls the completion.
    Frames(17);
    EXPECT_FALSE(completed);
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GT(reports[i], reports[i - 1]);
    Frames(1);  // 0.3 s have passed
    EXPECT_TRUE(completed);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports[reports.size() - 1], 1);
    EXPECT_EQ(reports[reports.size() - 2], 1);

    reports.clear();
    host->StartContinuesAction(0.3f, 0.1f, [&](float p) { reports.push_back(p); });
    // The delay of 0.1 s is 6 frames long. After 5 nothing may be reported, not even the starting
    // zero, and after 7 the action is running.
    Frames(5);
    EXPECT_TRUE(reports.empty());
    Frames(2);
    EXPECT_FALSE(reports.empty());

    std::vector<float> instant;
    // A duration of zero skips the starting report and leaves the work to the next frame, which
    // still sends the closing 1 twice. Callers that count reports must expect that.
    host->StartContinuesAction(0, 0, [&](float p) { instant.push_back(p); });
    EXPECT_TRUE(instant.empty());
    Frame();
    EXPECT_EQ(instant, (std::vector<float>{1, 1}));
}

TEST_F(WidgetsTest, ViewDataIsAbsentUntilSetAndAfterClearing) {
    auto view = GameObject::Create("Data", Canvas().get())->AddComponent<RibbonView>();
    EXPECT_EQ(view->GetViewData<int>(7), 7);
    view->SetViewData(3);
    EXPECT_EQ(view->GetViewData<int>(7), 3);
    // Data of another type is an error and does not lead to the fallback, which is kept for the
    // case of no data.
    EXPECT_THROW(view->GetViewData<std::string>(""), Korvashane::Engine::UI::InvalidCastException);
    view->ClearViewData();
    EXPECT_EQ(view->GetViewData<int>(7), 7);
}

// The smallest concrete adapter: the base creates and keeps the views and calls BindView with an
// item and its view, so only the number has to be written here.
class LabelAdapter : public BaseListAdapter<IndicatorView, int> {
public:
    using BaseListAdapter::BaseListAdapter;
    std::vector<int> bound;

protected:
    void BindView(std::int32_t, IndicatorView& view, const int& data) override {
        view.SetNumber(data);
        bound.push_back(data);
    }
};

TEST_F(WidgetsTest, TheListAdapterKeepsItsViewsAndHidesTheSurplus) {
    auto templateObject = GameObject::Create("Item");
    auto label = GameObject::Create("Label", templateObject.get())->AddComponent<UI::Text>();
    templateObject->AddComponent<IndicatorView>()->SetParts(nullptr, label);
    auto content = GameObject::Create("Content", Canvas().get());
    LabelAdapter adapter(templateObject->GetComponent<IndicatorView>(), *content);
    // Five items create five views. The two that follow reuse the first two views, so the content
    // keeps 5 children with 3 of them inactive, and the second view now reads 9.
    adapter.SetData({1, 2, 3, 4, 5});
    adapter.SetData({8, 9});
    EXPECT_EQ(content->ChildCount(), 5u);
    int active = 0;
    for (const auto& child : content->Children())
        active += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
    EXPECT_EQ(adapter.ViewInstances()[1]->GetGameObject().GetComponentInChildren<UI::Text>()->GetText(), "9");

    // With the last argument true the adapter takes over the children already under the content.
    // Three items fit into those five, so no child is added.
    LabelAdapter preloaded(templateObject->GetComponent<IndicatorView>(), *content, true);
    preloaded.SetData({1, 2, 3});
    EXPECT_EQ(content->ChildCount(), 5u);  // the ready views were enough
}

TEST_F(WidgetsTest, ButtonsFadeWhenNotInteractableAndClickBeforeTheirSound) {
    auto object = GameObject::Create("Button", Canvas().get());
    object->AddComponent<UI::Image>();
    auto button = object->AddComponent<UI::Button>();
    auto group = object->AddComponent<UI::CanvasGroup>();
    auto view = object->AddComponent<GameButtonView>();
    view->SetParts(button, group);
    Frame();
    view->SetInteractable(false);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    // Showing the button again must bring back the dimmed 0.4 of a button that is not
    // interactable, not full opacity.
    view->SetVisible(false);
    view->SetVisible(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);

    view->SetInteractable(true);
    // The play count is read inside the listener. If it still equals the count from before the
    // tap, the click sound is requested only after the listener has run.
    std::size_t soundsAtClick = 0;
    view->OnClickListener = [&](ButtonView&) {
        soundsAtClick = Platform::Audio::AudioPlayer::PlayRequestCount();
    };
    const auto before = Platform::Audio::AudioPlayer::PlayRequestCount();
    Platform::UI::SyntheticInput::Tap(object->GetRectTransform().WorldRect().Center());
    EXPECT_EQ(soundsAtClick, before);
    EXPECT_EQ(Platform::Audio::AudioPlayer::PlayRequestCount(), before + 1);
    EXPECT_EQ(Platform::Audio::AudioPlayer::LastRequestedPath(), "Sounds/Click");

    // The sound does not depend on a listener, so this tap adds a second request.
    view->OnClickListener = nullptr;
    Platform::UI::SyntheticInput::Tap(object->GetRectTransform().WorldRect().Center());
    EXPECT_EQ(Platform::Audio::AudioPlayer::PlayRequestCount(), before + 2);

    view->Hide();
    // By 0.55 s the fade to zero is over, and the button is disabled as well, so an invisible
    // button takes no clicks.
    RunFor(0.55);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(button->Enabled());
}

TEST_F(WidgetsTest, TheCountBadgeShowsTheIconForNothingAndTheNumberOtherwise) {
    auto badge = GameObject::Create("Badge", Canvas().get());
    auto icon = GameObject::Create("Icon", badge.get());
    auto text = GameObject::Create("Number", badge.get())->AddComponent<UI::Text>();
    auto indicator = badge->AddComponent<IndicatorView>();
    indicator->SetParts(icon, text);
    // Zero is the one case here that swaps the number for the icon. With 3 the icon goes and the
    // number comes back.
    indicator->SetNumber(0);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(text->GetGameObject().ActiveSelf());
    indicator->SetNumber(3);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(text->GetText(), "3");
}

TEST_F(WidgetsTest, TheDefaultSunshineDrawsTenRaysFromASixthOfTheRadius) {
    auto object = GameObject::Create("Sun", Canvas().get());
    object->GetRectTransform().SetSizeDelta({600, 600});
    auto sun = object->AddComponent<SunshineView>();
    sun->SetShineSprite(UI::Sprite::Load("Sprites/UI/Shine"));
    const auto& mesh = sun->GetMesh();
    // Ten rays of 4 vertices and 2 triangles each give 40 and 20.
    ASSERT_EQ(mesh.Vertices().size(), 40u);
    ASSERT_EQ(mesh.TriangleCount(), 20u);
    for (int ray = 0; ray < 10; ++ray) {
        const auto& v = mesh.Vertices();
        const auto inner = v[ray * 4].position;
        const auto outer = v[ray * 4 + 1].position;
        // The rect is 600 wide, so rays end at radius 300 and begin at a sixth of that, 50.
        EXPECT_NEAR(inner.Length(), 50, 1.5f);
        EXPECT_NEAR(outer.Length(), 300, 1.5f);
        const float a1 = std::atan2(outer.y, outer.x) * Platform::Mathf::Rad2Deg;
        const float a2 =
            std::atan2(v[ray * 4 + 2].position.y, v[ray * 4 + 2].position.x) * Platform::Mathf::Rad2Deg;
        // Rays stand 36 degrees apart and are 2 degrees wide, so ray 0 runs from 35 to 37.
        // Repeat360 is needed because atan2 jumps at 180: ray 4 has edges at 179 and -179, whose
        // difference of -358 wraps to 2.
        EXPECT_NEAR(Platform::Mathf::Repeat360(a1), Platform::Mathf::Repeat360(36.0f * (ray + 1) - 1), 0.3f);
        EXPECT_NEAR(Platform::Mathf::Repeat360(a2 - a1), 2, 0.3f);
    }
    sun->SetInnerRadius(0.2f);
    // The value 0.2 reads back as 1, since the inner radius divides the outer one and may not drop
    // below 1.
    EXPECT_FLOAT_EQ(sun->innerRadius(), 1);
    sun->SetShineCount(0);
    EXPECT_TRUE(sun->GetMesh().Empty());
}

TEST_F(WidgetsTest, StyleIdsAreCheckedBeforeTheyNameAResource) {
    TestSupport::LogCapture log;
    auto registry = GamesResourcesReferences::GetInstance();
    auto base = registry->GetBottleViewReference();
    // Two kinds of wrong id are told apart. A well-formed id with no resource keeps the current
    // reference, while one that could leave the folder is refused, logged and replaced by the
    // default Bottle_01.
    registry->SetCustomBottleViewReference("Bottle_404");
    EXPECT_EQ(registry->GetBottleViewReference(), base);
    registry->SetCustomBottleViewReference("../Backgrounds/Background_01");
    EXPECT_TRUE(log.Contains("Bottle style id refused"));
    auto custom = registry->GetBottleViewReference();
    EXPECT_NE(custom, base);  // the default style took its place
    EXPECT_EQ(custom->GetGameObject().Name(), "Bottle_01");

    auto object = GameObject::Create("Back", Canvas().get());
    auto image = object->AddComponent<UI::Image>();
    auto background = object->AddComponent<BackgroundView>();
    background->SetImage(image);
    // The background splits the same way: the unknown id leaves no sprite, and the malformed one
    // loads the default background.
    background->SetBackgroundId("Background_404");
    EXPECT_EQ(image->GetSprite(), nullptr);
    background->SetBackgroundId("..");
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Path(), "Backgrounds/Background_01");
}

TEST(UiExtensionsTest, EachSetterChangesOnlyItsCoordinate) {
    using Korvashane::Tessaline::Ui::Extensions;
    auto object = GameObject::Create("Rect");
    auto& rect = object->GetRectTransform();
    // With the anchors stretched to the corners, the offsets are distances from the parent's
    // edges. Right and top point inwards, so setting 7 and 11 stores -7 and -11 in OffsetMax, and
    // the getters turn the sign back.
    rect.SetAnchors({0, 0}, {1, 1});
    Extensions::SetLeft(rect, 5);
    Extensions::SetRight(rect, 7);
    Extensions::SetTop(rect, 11);
    Extensions::SetBottom(rect, 13);
    EXPECT_EQ(rect.OffsetMin(), (Platform::Vector2{5, 13}));
    EXPECT_EQ(rect.OffsetMax(), (Platform::Vector2{-7, -11}));
    EXPECT_FLOAT_EQ(Extensions::GetRight(rect), 7);
    EXPECT_FLOAT_EQ(Extensions::GetTop(rect), 11);
    Extensions::SetPosX(rect, 3);
    Extensions::SetPosZ(rect, 9);
    EXPECT_FLOAT_EQ(Extensions::GetPosX(rect), 3);
    EXPECT_FLOAT_EQ(Extensions::GetPosZ(rect), 9);
    EXPECT_FLOAT_EQ(Extensions::GetBottom(rect), 13);  // moving sideways keeps the vertical edges
    EXPECT_FLOAT_EQ(Extensions::GetTop(rect), 11);
    // No fixture cleans up after this test, so it destroys its object itself.
    object->DestroyImmediate();
}

}  // namespace
}  // namespace BoardTests

namespace BoardTests {
namespace {

// Accepted ids hold letters, digits, underscores and hyphens. Dots, both slashes, spaces, bytes
// outside ASCII and the empty id are refused, because an accepted id becomes part of a resource
// path.
TEST(ResourceIdsTest, OnlyPlainIdsMayNameAResource) {
    for (const char* id : {"Bottle_01", "Background-2", "x"})
        EXPECT_TRUE(ResourceIds::IsValid(id)) << id;
    for (const char* id :
         {"", "..", "../Bottle_01", "Bottles/Bottle_01", "a b", "/etc/passwd", "Bottle\\01", "\xc3\xa9"})
        EXPECT_FALSE(ResourceIds::IsValid(id)) << id;
}

}  // namespace
}  // namespace BoardTests
