/*
 * Drives View, AbstractButton and ImageView through live game objects instead of calling them in
 * isolation. MakeButton wires a button to an engine button, optional content and two recording
 * animations, and the tests then tap, hide or show it and read the effect on those parts.
 * ImageViewTest builds on the same fixture and adds a temporary resource folder with two small
 * pictures. The resource root and the sprite cache are static, so that fixture resets both around
 * each test.
 */
#include <memory>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/UI/AbstractButton.h"
#include "Engine/Scripts/UI/ImageView.h"
#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Storage/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Tests/Engine/UI/TinyPng.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Korvashane::Engine::UI::Tests {
namespace {

using Platform::GameObject;

// An animation that records what the button asks of it; it plays until told it finished.
class RecordingAnimation : public Platform::Component, public ITransitionAnimation {
public:
    // Counts calls to Play from the button and from the test itself, so a test that starts an
    // animation by hand must include its own call in the expected number.
    int plays = 0;
    int stops = 0;
    bool playing = false;
    void Play() override {
        ++plays;
        playing = true;
    }
    // A call while idle is not counted, so a stops value of 1 proves that the animation was
    // running when the button stopped it.
    void StopIfPlaying() override {
        if (!playing) return;
        ++stops;
        playing = false;
    }
    bool IsPlaying() const override { return playing; }
};

// Adds nothing, so the tests see the base class's own behaviour, including the exceptions from
// SetText and SetSelected.
class PlainButton : public AbstractButton {};

class ViewsTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Logging::KVLog::SetLoggerActive(true);
    }
    // The members content, enter and exit stay null unless MakeButton is asked for them. The view
    // sits on its own child object, not on object, so it can be destroyed while engineButton lives
    // on.
    struct ButtonParts {
        std::shared_ptr<GameObject> object;
        std::shared_ptr<PlainButton> button;
        std::shared_ptr<Platform::UI::Button> engineButton;
        std::shared_ptr<GameObject> content;
        std::shared_ptr<RecordingAnimation> enter;
        std::shared_ptr<RecordingAnimation> exit;
    };
    // Content and Holder are siblings under the Button object. Deactivating the content therefore
    // leaves the view active, and destroying the holder leaves the engine button in place.
    ButtonParts MakeButton(bool withContent, bool withAnimations) {
        ButtonParts parts;
        parts.object = GameObject::Create("Button");
        parts.engineButton = parts.object->AddComponent<Platform::UI::Button>();
        if (withContent) parts.content = GameObject::Create("Content", parts.object.get());
        if (withAnimations) {
            parts.enter = parts.object->AddComponent<RecordingAnimation>();
            parts.exit = parts.object->AddComponent<RecordingAnimation>();
        }
        // Set before the view is created, as a layout would.
        auto holder = GameObject::Create("Holder", parts.object.get());
        // The holder stays inactive while the references are set and is activated last, so the
        // button first becomes active with its engine button, content and animations already in
        // place.
        holder->SetActive(false);
        parts.button = holder->AddComponent<PlainButton>();
        parts.button->SetSelfButton(parts.engineButton);
        if (parts.content) parts.button->SetContent(parts.content);
        if (withAnimations) {
            parts.button->SetEnterAnimation(Platform::ObjectRef<Platform::Component>(parts.enter));
            parts.button->SetExitAnimation(Platform::ObjectRef<Platform::Component>(parts.exit));
        }
        holder->SetActive(true);
        return parts;
    }
};

// A pointer type can express a missing tag and reads as null, but int cannot and throws. Once 42
// is stored, it reads back as int and is not converted to a string.
TEST_F(ViewsTest, ViewTagReadsAsItsTypeOrFails) {
    auto object = GameObject::Create("View");
    auto view = object->AddComponent<View>();
    EXPECT_EQ(view->GetViewTag<std::shared_ptr<std::string>>(), nullptr) << "no tag reads as null";
    EXPECT_THROW(view->GetViewTag<int>(), InvalidCastException);
    view->SetViewTag(42);
    EXPECT_EQ(view->GetViewTag<int>(), 42);
    EXPECT_THROW(view->GetViewTag<std::string>(), InvalidCastException);
}

// Setting a listener replaces the previous one. Three taps happen, the first without a listener;
// if listeners added up, first would end at 2 instead of 1.
TEST_F(ViewsTest, TapsReachOnlyTheCurrentListener) {
    auto parts = MakeButton(false, false);
    parts.engineButton->OnClick().Invoke();  // no listener: nothing happens
    int first = 0, second = 0;
    parts.button->SetOnClickListener([&](AbstractButton& button) {
        EXPECT_EQ(&button, parts.button.get());
        ++first;
    });
    parts.engineButton->OnClick().Invoke();
    parts.button->SetOnClickListener([&](AbstractButton&) { ++second; });
    parts.engineButton->OnClick().Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The engine button belongs to the parent object and can still be clicked after the holder is
// destroyed. The frame in between lets the destruction take effect before the tap.
TEST_F(ViewsTest, DestroyedButtonHearsNoMoreTaps) {
    auto parts = MakeButton(false, false);
    int taps = 0;
    parts.button->SetOnClickListener([&](AbstractButton&) { ++taps; });
    parts.button->GetGameObject().Destroy();
    Frame();
    parts.engineButton->OnClick().Invoke();
    EXPECT_EQ(taps, 0);
}

TEST_F(ViewsTest, InteractivityIsTheEngineButtons) {
    auto parts = MakeButton(false, false);
    EXPECT_TRUE(parts.button->IsInteractable());
    parts.button->SetInteractable(false);
    EXPECT_FALSE(parts.engineButton->Interactable());
    EXPECT_FALSE(parts.button->IsInteractable());
}

// FAIL leaves the test when no exception comes, and an exception of another type is not caught
// here, so it fails the test as well.
TEST_F(ViewsTest, UnimplementedTextAndSelectionFailWithTheirMessages) {
    auto parts = MakeButton(false, false);
    try {
        parts.button->SetText("x");
        FAIL();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Your class must implement the logic for SetText method before you can use it.");
    }
    try {
        parts.button->SetSelected(true);
        FAIL();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Your class must implement the logic for SetSelected method before you can use it.");
    }
}

// The first Hide plays the exit animation and leaves the content active; the second finds the
// button already hidden and deactivates the content.
TEST_F(ViewsTest, HidingWithAnimationsPlaysTheExitAndLeavesTheContent) {
    auto parts = MakeButton(true, true);
    // Without this call the enter animation would be idle, and its stop during Hide would not be
    // counted.
    parts.enter->Play();  // the button is showing
    parts.button->Hide();
    EXPECT_FALSE(parts.button->IsVisible());
    EXPECT_EQ(parts.exit->plays, 1);
    EXPECT_EQ(parts.enter->stops, 1) << "the other animation stops";
    EXPECT_TRUE(parts.content->ActiveSelf());
    // Hiding again does not animate, but deactivates the content.
    parts.button->Hide();
    EXPECT_EQ(parts.exit->plays, 1);
    EXPECT_FALSE(parts.content->ActiveSelf());
    parts.button->Show();
    // One play comes from the test's own call above and one from Show. The exit animation was
    // still marked as playing, so Show also stops it once.
    EXPECT_EQ(parts.enter->plays, 2);
    EXPECT_EQ(parts.exit->stops, 1);
}

// The single play is the test's own; a restart by Hide would make it 2.
TEST_F(ViewsTest, AnimationAlreadyPlayingIsNotRestarted) {
    auto parts = MakeButton(false, true);
    parts.exit->Play();
    parts.button->Hide();
    EXPECT_EQ(parts.exit->plays, 1);
}

// With no exit animation to play, the first Hide already deactivates the content. A button with
// neither content nor animations just changes its visible state.
TEST_F(ViewsTest, ButtonWithoutAnimationsTogglesItsContent) {
    auto parts = MakeButton(true, false);
    parts.button->Hide();
    EXPECT_FALSE(parts.content->ActiveSelf());
    parts.button->Show();
    EXPECT_TRUE(parts.content->ActiveSelf());
    auto bare = MakeButton(false, false);
    bare.button->Hide();
    EXPECT_FALSE(bare.button->IsVisible());
}

class ImageViewTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Platform::Storage::Resources::SetRoot(assets.Path());
        // Clearing the cache keeps a sprite loaded under the same path by an earlier test from
        // standing in for the file written here.
        Platform::UI::Sprite::ClearCache();
        WriteTinyPng(assets.Path() / "Cups/Gold.png");
        WriteTinyPng(assets.Path() / "Cups/Empty.png");
        object = GameObject::Create("Picture");
        image = object->AddComponent<Platform::UI::Image>();
        view = object->AddComponent<ImageView>();
        view->SetImageTarget(image);
    }
    void TearDown() override {
        Platform::Storage::Resources::SetRoot({});
        Platform::UI::Sprite::ClearCache();
        ViewsTest::TearDown();
    }
    TestSupport::TempDir assets;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Platform::UI::Image> image;
    std::shared_ptr<ImageView> view;
};

// Clearing the sprite behind the view's back makes a reload visible: the view compares the
// requested path, not what the image shows, so the sprite stays null.
TEST_F(ImageViewTest, PictureLoadsByPathAndTheSamePathIsIgnored) {
    view->SetImage("Cups/Gold");
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Path(), "Cups/Gold");
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(view->Path(), "Cups/Gold");
    TestSupport::LogCapture log;
    image->SetSprite(nullptr);
    view->SetImage("Cups/Gold");
    EXPECT_TRUE(log.Contains("ImageView: ignore call SetImage - requested the same image!"));
    EXPECT_EQ(image->GetSprite(), nullptr) << "nothing was loaded again";
}

TEST_F(ImageViewTest, MissingPictureShowsTheEmptyOneOrHidesTheImage) {
    view->SetEmptySprite(Platform::UI::Sprite::Load("Cups/Empty"));
    TestSupport::LogCapture log;
    view->SetImage("Cups/Nothing");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "no image at path: Cups/Nothing"));
    EXPECT_EQ(image->GetSprite()->Path(), "Cups/Empty");
    EXPECT_TRUE(image->Enabled());
    for (const char* outside : {"../Cups/Gold", "/Cups/Gold"}) {
        // Loading the good picture before each bad path makes sure that the empty sprite seen
        // afterwards comes from that bad path and not from the step before.
        view->SetImage("Cups/Gold");
        view->SetImage(outside);
        EXPECT_EQ(image->GetSprite()->Path(), "Cups/Empty") << outside << " lies outside the resources";
    }
    view->SetImage("Cups/Gold");
    view->SetImage("");
    EXPECT_EQ(image->GetSprite()->Path(), "Cups/Empty");
    view->SetEmptySprite(nullptr);
    view->SetImage("Cups/Nothing");
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), nullptr);
}

// Becoming active or enabled loads the preset path even if it was the last one loaded, unlike a
// repeated SetImage call, which is ignored.
TEST_F(ImageViewTest, EnablingAgainLoadsThePresetPath) {
    object->SetActive(false);
    view->SetPresetPath("Cups/Gold");
    object->SetActive(true);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Path(), "Cups/Gold");
    image->SetSprite(nullptr);
    view->SetEnabled(false);
    view->SetEnabled(true);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Path(), "Cups/Gold");
}

TEST_F(ImageViewTest, ColourIsTheImagesTint) {
    view->SetColor(Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(image->GetColor(), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(view->Color(), Platform::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Korvashane::Engine::UI::Tests
