/*
 * Exercises the dialogs in two stages: the enter and exit transitions of the scene controller on a
 * bare object, then the toast, rate, message and ask dialogs opened as real scenes over a host
 * screen. Time moves only as the tests step frames, so fades and timeouts are checked at chosen
 * moments. The later tests press buttons by looking for their colour, and read the outcome from
 * the dialog's result or from a navigator that records the games it is asked to open.
 */
#include <gtest/gtest.h>

#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"
#include "Scripts/App/IApplicationNavigator.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/Dialogs/AskDialogScene.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/Dialogs/RateAppDialogScene.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Dialogs/ToastScene.h"
#include "Tests/Economy/DialogWindow.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
namespace Animations = Korvashane::Engine::Animations;
namespace Layout = DialogLayout;

// Adds nothing to the base controller, so the tests see the base class's own transition behaviour.
class TransitionDialog : public TessalineSceneController {};

// A controller on an object with a fade in and a fade out of a second each.
class DialogTransitionTests : public TestSupport::FrameFixture {
protected:
    // The object stays inactive while it is put together, and the test that plays a fade over many
    // frames activates it itself. The canvas group must exist before Fade is called, since both
    // animations point at it.
    void SetUp() override {
        FrameFixture::SetUp();
        auto root = Platform::GameObject::Create("Dialog");
        root->SetActive(false);
        group = root->AddComponent<Platform::UI::CanvasGroup>();
        // Starting halfway leaves room in both directions: a fade in has to rise above 0.5 and a
        // fade out has to sink below it.
        group->SetAlpha(0.5f);
        fadeIn = Fade(*root, 1);
        fadeOut = Fade(*root, 0);
        dialog = root->AddComponent<TransitionDialog>();
        object = root;
    }
    // The animation gets a raw pointer to the group, which the fixture keeps alive through its own
    // shared pointer. The straight curve makes the alpha move evenly towards the target.
    std::shared_ptr<Animations::CanvasAlphaAnimation> Fade(Platform::GameObject& root, float to) {
        auto fade = root.AddComponent<Animations::CanvasAlphaAnimation>();
        fade->SetTarget({group.get()});
        fade->SetAnimationParams({to, false, 0});
        fade->SetAnimationCurve(Platform::UI::AnimationCurve::Linear(0, 0, 1, 1));
        return fade;
    }

    std::shared_ptr<Platform::GameObject> object;
    std::shared_ptr<Platform::UI::CanvasGroup> group;
    std::shared_ptr<Animations::CanvasAlphaAnimation> fadeIn, fadeOut;
    std::shared_ptr<TransitionDialog> dialog;
};

TEST_F(DialogTransitionTests, ADialogWithoutAnimationsEntersAndLeavesAtOnce) {
    // Without animations the returned routines are complete before anyone runs them, so a caller
    // need not wait a frame.
    EXPECT_TRUE(dialog->SceneIn("Game")->IsCompleted());
    EXPECT_TRUE(dialog->SceneOut("")->IsCompleted());
    EXPECT_EQ(dialog->SceneTransitionIn(), nullptr);
}

TEST_F(DialogTransitionTests, AMissingAnimationMakesOnlyItsOwnDirectionImmediate) {
    dialog->SetSceneTransitions(fadeIn.get(), {});
    EXPECT_TRUE(dialog->SceneOut("")->IsCompleted()) << "only an enter animation: it leaves at once";
    auto enter = dialog->SceneIn("Game");
    // With an enter animation set, the routine has to be started and is still unfinished after its
    // first step.
    enter->Run();
    EXPECT_FALSE(enter->IsCompleted());

    dialog->SetSceneTransitions({}, fadeOut.get());
    EXPECT_TRUE(dialog->SceneIn("Game")->IsCompleted()) << "only an exit animation: it enters at once";
}

TEST_F(DialogTransitionTests, LeavingWhileEnteringStopsTheEnterAnimationAndPlaysTheExit) {
    object->SetActive(true);
    dialog->SetSceneTransitions(fadeIn.get(), fadeOut.get());
    auto enter = dialog->SceneIn("Game");
    enter->Run();
    // Twenty frames take the fade only part of the way, which the next check confirms before the
    // interruption is tried.
    Frames(20);
    ASSERT_TRUE(fadeIn->IsPlaying());
    const float halfway = group->Alpha();
    EXPECT_GT(halfway, 0.5f);

    auto exit = dialog->SceneOut("");
    exit->Run();
    // One frame is enough for the exit to take over: the enter animation has stopped, and its
    // routine has finished instead of leaving a waiting caller stuck.
    Frame();
    EXPECT_FALSE(fadeIn->IsPlaying());
    EXPECT_TRUE(enter->IsCompleted()) << "the stopped enter animation still reports its end";
    EXPECT_TRUE(fadeOut->IsPlaying());
    // Seventy more frames outlast the one-second fade, so the alpha must have arrived at exactly
    // zero.
    Frames(70);
    EXPECT_TRUE(exit->IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

// The small dialogs over the host screen on the fake clock.
class SmallDialogTests : public TestSupport::FrameFixture {
protected:
    // The order matters: services are emptied before the application is ensured, and the scene
    // registry is cleared and filled before the host scene is loaded by name. The host is looked
    // up only after two frames.
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        EconomyApplication::Services() = {};
        EconomyApplication::Ensure();
        Platform::SceneRegistry::Clear();
        HostScreen::Register();
        Game::RegisterDialogScenes();
        Platform::SceneLoader::LoadScene(HostScreen::Name);
        Frames(2);
        host = HostScreen::Find();
        // A fatal failure in SetUp keeps the test body from running, so tests may use the host
        // without checking it.
        ASSERT_NE(host, nullptr);
    }
    // The host is released before the base fixture shuts down, and the services are emptied so
    // that nothing installed by one test reaches the next.
    void TearDown() override {
        host.reset();
        EconomyApplication::Services() = {};
        FrameFixture::TearDown();
        Platform::Storage::PreferenceStore::ResetInstance();
    }
    static bool Loaded(const char* scene) { return Platform::SceneLoader::GetSceneByName(scene).IsValid(); }
    // Relies on the scene's root object bearing the same name as the scene. Gives null when that
    // object is not there.
    template <typename T>
    static std::shared_ptr<T> Controller(const char* scene) {
        auto object = Platform::GameObject::Find(scene);
        return object ? object->GetComponent<T>() : nullptr;
    }

    TestSupport::TempDir data;
    std::shared_ptr<HostScreen> host;
};

TEST_F(SmallDialogTests, AToastStaysTwoSecondsOfRealTimeEvenWhileTheGameIsPaused) {
    ASSERT_TRUE(ToastScene::OpenScene("AD test mode:True"));
    Frames(3);
    ASSERT_TRUE(Loaded(ToastScene::Endpoint));
    auto text = Platform::GameObject::Find("Toast/Window/Message");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Platform::UI::Text>()->GetText(), "AD test mode:True");

    // Scaled time stands still from here on, so only a timer on real time can close the toast.
    Platform::Time::SetTimeScale(0);
    // 18 frames of 0.1 s make 1.8 s, just short of the limit. The four frames after the check
    // bring it to 2.2 s, safely past it.
    for (int i = 0; i < 18; ++i)
        Frame(0.1);
    EXPECT_TRUE(Loaded(ToastScene::Endpoint)) << "1.8 s after opening";
    for (int i = 0; i < 4; ++i)
        Frame(0.1);
    EXPECT_FALSE(Loaded(ToastScene::Endpoint)) << "closed after 2 s although the time scale is 0";
}

TEST_F(SmallDialogTests, ARateDialogClosedWithoutAnAnswerAnswersRate) {
    ASSERT_TRUE(RateAppDialogScene::OpenScene(host.get()));
    Frames(30);
    auto dialog = Controller<RateAppDialogScene>(RateAppDialogScene::Endpoint);
    ASSERT_NE(dialog, nullptr);
    // Rate is already the result before anything is pressed, and closing from code leaves it
    // unchanged.
    EXPECT_EQ(dialog->Result(), RateAppDialogResultVariant::Rate);
    dialog->CloseScene();
    Frames(30);
    EXPECT_FALSE(Loaded(RateAppDialogScene::Endpoint));
    // The shared pointer keeps the controller alive after its scene is gone, so the answer can
    // still be read.
    EXPECT_EQ(dialog->Result(), RateAppDialogResultVariant::Rate);
}

// Keeps each requested game in order of arrival, so a test can tell both how many were opened and
// with what settings. Quitting is ignored.
class RecordingNavigator : public Korvashane::Tessaline::App::IApplicationNavigator {
public:
    void OpenGame(std::shared_ptr<GameViewModel> gameViewModel) override { games.push_back(std::move(gameViewModel)); }
    void Quit() override {}
    std::vector<std::shared_ptr<GameViewModel>> games;
};

// Must match the fill of the close button, because the tap finds its target by colour.
const Platform::Color CloseRed{0.90f, 0.33f, 0.36f, 1};

class SmallDialogWindowTests : public DialogWindow {};

TEST_F(SmallDialogWindowTests, TheAdFailureMessageClosesWithEitherOfItsButtons) {
    // The first tap closes the dialog, so each button gets a newly opened one.
    for (const auto& button : {Face(Layout::Colors::Green), CloseRed}) {
        ASSERT_TRUE(MessageDialogScene::OpenScene(host.get(), MessageViewModel::AdFail()));
        ASSERT_TRUE(WaitLoaded(MessageDialogScene::Endpoint));
        Settle();
        auto text = Platform::GameObject::Find("MessageDialog/Window/Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponent<Platform::UI::Text>()->GetText(), "Watch the full video to get a reward");
        ASSERT_TRUE(TapColour(button));
        EXPECT_TRUE(WaitGone(MessageDialogScene::Endpoint));
    }
}

TEST_F(SmallDialogWindowTests, TheLaterButtonAnswersLaterAndTheRateButtonRate) {
    // Since Rate is also the result without an answer, the Later case is the one that proves a tap
    // sets the result.
    for (auto [button, answer] : {std::pair{Face(Layout::Colors::Grey), RateAppDialogResultVariant::Later},
                                  std::pair{Face(Layout::Colors::Green), RateAppDialogResultVariant::Rate}}) {
        ASSERT_TRUE(RateAppDialogScene::OpenScene(host.get()));
        ASSERT_TRUE(WaitLoaded(RateAppDialogScene::Endpoint));
        Settle();
        // The controller is fetched before the tap, as the scene object can no longer be found
        // once the dialog has closed.
        auto dialog = Platform::GameObject::Find(RateAppDialogScene::Endpoint)->GetComponent<RateAppDialogScene>();
        ASSERT_TRUE(TapColour(button));
        ASSERT_TRUE(WaitGone(RateAppDialogScene::Endpoint));
        EXPECT_EQ(dialog->Result(), answer);
    }
}

TEST_F(SmallDialogWindowTests, YesInTheAskDialogOpensTheRegularGameAndCloses) {
    auto navigator = std::make_shared<RecordingNavigator>();
    // The navigator is installed before the dialog opens and the same pointer is kept here, so the
    // recorded calls can be read after closing.
    EconomyApplication::Services().navigator = navigator;
    ASSERT_TRUE(AskDialogScene::OpenScene());
    ASSERT_TRUE(WaitLoaded(AskDialogScene::Endpoint));
    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green)));
    EXPECT_TRUE(WaitGone(AskDialogScene::Endpoint));
    ASSERT_EQ(navigator->games.size(), 1u);
    // Neither challenge properties nor a save point: the answer opens a regular game, not a daily
    // challenge or a resumed position.
    EXPECT_FALSE(navigator->games[0]->DailyChallengeProperties.has_value());
    EXPECT_TRUE(navigator->games[0]->SavePoint.IsNone());
}

TEST_F(SmallDialogWindowTests, CloseInTheAskDialogOnlyCloses) {
    auto navigator = std::make_shared<RecordingNavigator>();
    EconomyApplication::Services().navigator = navigator;
    ASSERT_TRUE(AskDialogScene::OpenScene());
    ASSERT_TRUE(WaitLoaded(AskDialogScene::Endpoint));
    Settle();
    ASSERT_TRUE(TapColour(CloseRed));
    EXPECT_TRUE(WaitGone(AskDialogScene::Endpoint));
    // The dialog disappears just as after Yes, so the empty list is what tells the two buttons
    // apart.
    EXPECT_TRUE(navigator->games.empty());
}

}  // namespace
}  // namespace EconomyTests
