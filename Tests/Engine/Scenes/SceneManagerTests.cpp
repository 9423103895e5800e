/*
 * Drives the scene manager through opening, closing, replacing and failing scenes, and checks the
 * tree of nodes it keeps. The fixture registers the test scenes, whose hooks write entries such as
 * "Dialog:Exit" into a shared journal. A test usually loads the root screen, steps a frame, opens
 * dialogs through the manager and steps more frames, since loading and unloading are spread over
 * frames. It then compares the journal, the tree and the loaded scenes. Tests that need to stop
 * halfway use a scene whose transitions end when the test completes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Scenes/OpenSceneParams.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Tests/Engine/Scenes/SceneTestScenes.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace SceneTests;
using Korvashane::Engine::ArgsBundle;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
using Korvashane::Engine::Scenes::SceneState;
using Korvashane::Engine::Scenes::TransactionVariant;
using Strings = std::vector<std::string>;

namespace {

class SceneManagerTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::SceneRegistry::Clear();
        Journal().clear();
        // The 5 is the canvas order of this screen. It comes back as the level of the root node
        // and as the base from which a child screen's order is worked out.
        RegisterScene<ScreenScene>("Screen", 5);
        RegisterScene<OtherScreenScene>("OtherScreen");
        RegisterScene<ChildScreenScene>("ChildScreen");
        RegisterScene<DialogScene>("Dialog");
        RegisterScene<OtherDialogScene>("OtherDialog");
        RegisterScene<InnerDialogScene>("InnerDialog");
        RegisterScene<ManualTransitionScene>("ManualDialog");
    }
    void TearDown() override {
        // Closes and opens that a test left under way get three frames to settle while their
        // scenes are still registered.
        Frames(3);
        Platform::SceneRegistry::Clear();
        FrameFixture::TearDown();
    }

    SceneManager& Manager() { return SceneManager::Instance(); }

    // The screen is loaded past the manager, straight through the loader, and the manager takes it
    // as its root. The controller exists as soon as the load returns, but the start hook needs a
    // frame, so callers step one before they go on.
    std::shared_ptr<ScreenScene> LoadScreen() {
        Platform::SceneLoader::LoadScene("Screen", Platform::LoadSceneMode::Single);
        return ControllerOf<ScreenScene>("Screen");
    }

    // A null parent opens a global dialog. Three frames are enough for a dialog whose transitions
    // need no help from the test. The check inside does not stop the test, because a fatal
    // assertion cannot be used in a function that returns a value, so callers test the result for
    // null.
    template <typename T>
    std::shared_ptr<T> OpenDialog(SceneController* parent, std::shared_ptr<ArgsBundle> args = nullptr) {
        auto params = OpenSceneParams::CreateDialogParams<T>().SetParent(parent).SetSceneArgs(args).Create();
        EXPECT_TRUE(Manager().OpenScene(params));
        Frames(3);
        return ControllerOf<T>(T::GetSceneAttributes().SceneName());
    }

    static int SortingOf(const std::shared_ptr<SceneController>& controller) {
        return controller->SceneRenderer()->SortingOrder();
    }
};

TEST_F(SceneManagerTests, FirstSceneEntersBeforeItIsCreatedAndKeepsItsCanvasOrder) {
    auto screen = LoadScreen();
    Frame();
    // A scene loaded directly has entered before it is created. One opened through the manager
    // reports the two the other way round, as the transition test shows.
    EXPECT_EQ(EntriesOf("Screen"), (Strings{"Entered", "Create", "Enable", "Start"}));
    auto node = screen->Node();
    EXPECT_EQ(node->Level(), 5);
    EXPECT_EQ(node->State(), SceneState::Started);
    EXPECT_EQ(Manager().GetRootNode(), node);
}

TEST_F(SceneManagerTests, DialogsSortAboveScreensAndChildScreensBelowTheirParent) {
    auto screen = LoadScreen();
    Frame();
    auto dialog = OpenDialog<DialogScene>(screen.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SortingOf(dialog), 138);
    auto global = OpenDialog<OtherDialogScene>(nullptr);
    ASSERT_NE(global, nullptr);
    // The second dialog lies ten above the first, 148 over 138, although it has no parent. A
    // second dialog with a parent gets the same 148 in the sibling test.
    EXPECT_EQ(SortingOf(global), 148);
    EXPECT_EQ(global->Node()->ParentNode(), nullptr);

    auto child = OpenSceneParams::CreateParams<ChildScreenScene>().SetParent(screen.get()).Create();
    ASSERT_TRUE(Manager().OpenScene(child));
    Frames(3);
    auto childScreen = ControllerOf<ChildScreenScene>("ChildScreen");
    ASSERT_NE(childScreen, nullptr);
    // The child goes ten below its parent's 5, which gives -5.
    EXPECT_EQ(SortingOf(childScreen), 5 - 10);
    EXPECT_TRUE(dialog->IsAlive()) << "a child screen replaces only its parent's screens";
}

TEST_F(SceneManagerTests, OpenedDialogRunsItsHooksInOrderAndTellsItsParent) {
    auto screen = LoadScreen();
    Frame();
    Journal().clear();
    auto dialog = OpenDialog<DialogScene>(screen.get());
    ASSERT_NE(dialog, nullptr);
    auto hooks = EntriesOf("Dialog");
    // The first two hooks are read by index below, so the size has to be certain before that.
    // Start and Entered are only looked for, without regard to which came first.
    ASSERT_GE(hooks.size(), 4u);
    EXPECT_EQ((Strings{hooks[0], hooks[1]}), (Strings{"Create", "Enable"}));
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Start"), hooks.end());
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Entered"), hooks.end());
    EXPECT_EQ(EntriesOf("Screen"), (Strings{"Children Dialog"}));
    EXPECT_EQ(dialog->Node()->ParentNode(), screen->Node());
    EXPECT_EQ(dialog->Node()->ActiveTransaction(), TransactionVariant::None);
}

TEST_F(SceneManagerTests, ArgumentsReachTheDialogAndItsResultReachesTheParent) {
    auto screen = LoadScreen();
    Frame();
    auto args = std::make_shared<ArgsBundle>();
    args->Set("", 42);
    args->Set("name", "ruby");
    auto dialog = OpenDialog<DialogScene>(screen.get(), args);
    ASSERT_NE(dialog, nullptr);
    // The value was recorded inside the create hook, so the arguments must be attached before the
    // scene is created and not merely before it is shown.
    EXPECT_EQ(dialog->argsSeenAtCreate, 42);
    EXPECT_EQ(dialog->Args()->Get<std::string>("name", ""), "ruby");

    dialog->SetSceneResult(1);
    // The second result replaces the first, and the parent later reads 7.
    dialog->SetSceneResult(7);
    Journal().clear();
    // The counter runs on across closes, so the test compares with its value just before this one.
    const auto cleanups = Manager().AssetCleanupCount();
    dialog->CloseScene();
    Frames(4);
    EXPECT_EQ(Manager().AssetCleanupCount(), cleanups + 1);
    // "Children" with no name after it means an empty list of children. The parent hears of the
    // changed list first and of the result second.
    EXPECT_EQ(EntriesOf("Screen"), (Strings{"Children", "Result"}));
    ASSERT_NE(screen->lastDialog, nullptr);
    // The dialog's scene is already unloaded by now, but its controller can still be asked for the
    // result.
    EXPECT_EQ(screen->lastDialog->GetSceneResult<int>(-1), 7);
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName("Dialog").IsValid());
    EXPECT_EQ(Manager().GetHierarchyTree().size(), 1u);
}

TEST_F(SceneManagerTests, DialogWithoutArgumentsOrResultGivesEmptyArgsAndTheDefault) {
    auto screen = LoadScreen();
    Frame();
    auto dialog = OpenDialog<DialogScene>(screen.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->argsSeenAtCreate, -1);
    ASSERT_NE(dialog->Args(), nullptr);
    dialog->CloseScene();
    Frames(4);
    ASSERT_TRUE(screen->gotDialogResult);
    // A dialog closed without a result still notifies its parent. The -1 is the default passed in
    // here, not something the dialog stored.
    EXPECT_EQ(screen->lastDialog->GetSceneResult<int>(-1), -1);
}

TEST_F(SceneManagerTests, ReopeningAnOpenSceneOnlyHandsItTheNewArguments) {
    auto screen = LoadScreen();
    Frame();
    auto dialog = OpenDialog<DialogScene>(screen.get());
    ASSERT_NE(dialog, nullptr);
    const int scenes = Platform::SceneLoader::SceneCount();
    Journal().clear();

    auto args = std::make_shared<ArgsBundle>();
    args->Set("", 9);
    EXPECT_FALSE(
        Manager().OpenScene(OpenSceneParams::CreateDialogParams<DialogScene>().SetSceneArgs(args).Create()));
    // A second request without arguments must not wipe out the 9 from the first. The journal
    // therefore holds a single "Args" entry.
    EXPECT_FALSE(Manager().OpenScene(OpenSceneParams::CreateDialogParams<DialogScene>().Create()));
    Frames(3);
    EXPECT_EQ(EntriesOf("Dialog"), (Strings{"Args"}));
    EXPECT_EQ(dialog->Args()->Get<int>("", -1), 9);
    EXPECT_EQ(Platform::SceneLoader::SceneCount(), scenes);
}

TEST_F(SceneManagerTests, ArgumentsForASceneStillOpeningAreDropped) {
    auto screen = LoadScreen();
    Frame();
    auto params =
        OpenSceneParams::CreateDialogParams<ManualTransitionScene>().SetParent(screen.get()).Create();
    ASSERT_TRUE(Manager().OpenScene(params));
    Frames(3);
    auto dialog = ControllerOf<ManualTransitionScene>("ManualDialog");
    ASSERT_NE(dialog, nullptr);
    auto args = std::make_shared<ArgsBundle>();
    args->Set("", 3);
    // Settled, but its enter transition still plays: the open request is refused, the arguments replace.
    EXPECT_FALSE(Manager().OpenScene(
        OpenSceneParams::CreateDialogParams<ManualTransitionScene>().SetSceneArgs(args).Create()));
    EXPECT_EQ(dialog->Args()->Get<int>("", -1), 3);
    EXPECT_EQ(dialog->fromScene, "Screen");
    // The enter transition ends only through this call. Until then the scene would stay in its
    // entering state however many frames pass.
    dialog->enter->Complete();
    Frames(2);
    EXPECT_EQ(EntriesOf("ManualDialog").back(), "Entered");
    // While leaving, new arguments are dropped.
    dialog->CloseScene();
    auto late = std::make_shared<ArgsBundle>();
    late->Set("", 4);
    EXPECT_FALSE(Manager().OpenScene(
        OpenSceneParams::CreateDialogParams<ManualTransitionScene>().SetSceneArgs(late).Create()));
    EXPECT_EQ(dialog->Args()->Get<int>("", -1), 3);
    // Completing the exit lets the dialog unload before the fixture tears the scenes down.
    dialog->exit->Complete();
    Frames(4);
}

TEST_F(SceneManagerTests, EnterAndExitTransitionsHoldTheSceneUntilTheyComplete) {
    auto screen = LoadScreen();
    Frame();
    Journal().clear();
    ASSERT_TRUE(Manager().OpenScene(
        OpenSceneParams::CreateDialogParams<ManualTransitionScene>().SetParent(screen.get()).Create()));
    Frames(5);
    auto dialog = ControllerOf<ManualTransitionScene>("ManualDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->enter, nullptr);
    EXPECT_TRUE(dialog->enter->IsRunning());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "ManualDialog:Entered"), 0);
    dialog->CloseScene();  // refused while entering
    Frames(2);
    // An exit transition is created when a close is accepted, so a null one shows that the earlier
    // request had no effect and was not kept for later either.
    EXPECT_EQ(dialog->exit, nullptr);

    dialog->enter->Complete();
    // No frame is stepped between the two lines: completing the transition reports the entry at
    // once. In the same way, the exit transition exists as soon as CloseScene returns.
    EXPECT_EQ(EntriesOf("ManualDialog").back(), "Entered");
    dialog->CloseScene();
    ASSERT_NE(dialog->exit, nullptr);
    EXPECT_EQ(dialog->toScene, "");
    EXPECT_EQ(EntriesOf("ManualDialog").back(), "Exit");
    Frames(5);
    EXPECT_TRUE(Platform::SceneLoader::GetSceneByName("ManualDialog").IsValid())
        << "unloads only after its exit";
    dialog->exit->Complete();
    Frames(4);
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName("ManualDialog").IsValid());
    // This is the whole life of a dialog opened through the manager. Disable and Destroy come
    // after Exit, once the exit transition has been completed.
    EXPECT_EQ(EntriesOf("ManualDialog"),
              (Strings{"Create", "Enable", "Start", "Entered", "Exit", "Disable", "Destroy"}));
    EXPECT_TRUE(screen->gotDialogResult);
}

TEST_F(SceneManagerTests, ClosingADialogLeavesItsSiblingAboveOpen) {
    auto screen = LoadScreen();
    Frame();
    auto first = OpenDialog<DialogScene>(screen.get());
    auto second = OpenDialog<OtherDialogScene>(screen.get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SortingOf(second), 148);
    Journal().clear();
    first->CloseScene();
    Frames(4);
    // The list still names the sibling that stays, and the result follows it. The sibling itself
    // gets no hook call from the close.
    EXPECT_EQ(EntriesOf("Screen"), (Strings{"Children OtherDialog", "Result"}));
    EXPECT_EQ(screen->lastDialog, first);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(EntriesOf("OtherDialog"), Strings{});
}

TEST_F(SceneManagerTests, ClosingADialogClosesItsOwnDialogAndOnlyTheOuterParentHears) {
    auto screen = LoadScreen();
    Frame();
    auto outer = OpenDialog<DialogScene>(screen.get());
    auto inner = OpenDialog<InnerDialogScene>(outer.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Node()->ParentNode(), outer->Node());
    Journal().clear();
    outer->CloseScene();
    Frames(4);
    const auto& j = Journal();
    auto outerExit = std::find(j.begin(), j.end(), "Dialog:Exit");
    auto innerExit = std::find(j.begin(), j.end(), "InnerDialog:Exit");
    ASSERT_NE(outerExit, j.end());
    ASSERT_NE(innerExit, j.end());
    // Both iterators point into the same journal, so the smaller one marks the earlier entry. The
    // assertions above rule out the end iterator, which would make the comparison meaningless.
    EXPECT_LT(outerExit, innerExit) << "each scene exits before the scenes below it";
    // The inner dialog closes as part of its parent's own closing, so the outer one is not told
    // about a result. The screen hears of the outer dialog alone.
    EXPECT_FALSE(outer->gotDialogResult);
    EXPECT_EQ(screen->lastDialog, outer);
    EXPECT_EQ(Manager().GetHierarchyTree().size(), 1u);
}

TEST_F(SceneManagerTests, TheRootCannotBeClosed) {
    auto screen = LoadScreen();
    Frame();
    screen->CloseScene();
    Frames(3);
    EXPECT_TRUE(screen->IsAlive());
    // Start is still the last entry, so the refused close did not even begin an exit.
    EXPECT_EQ(EntriesOf("Screen").back(), "Start");
}

TEST_F(SceneManagerTests, BackKeyReachesOnlyTheTopScene) {
    auto screen = LoadScreen();
    Frame();
    Platform::Input::PostKey(Platform::KeyCode::Escape, true);
    Frame();
    // The key is released, with a frame to take it in, so that the press further down counts as a
    // new one.
    Platform::Input::PostKey(Platform::KeyCode::Escape, false);
    Frame();
    EXPECT_EQ(EntriesOf("Screen").back(), "Back");
    auto dialog = OpenDialog<DialogScene>(screen.get());
    Journal().clear();
    Platform::Input::PostKey(Platform::KeyCode::Escape, true);
    Frame();
    EXPECT_EQ(EntriesOf("Dialog"), (Strings{"Back"}));
    EXPECT_EQ(EntriesOf("Screen"), Strings{});
}

TEST_F(SceneManagerTests, ARootScreenReplacesTheWholeTree) {
    auto screen = LoadScreen();
    Frame();
    OpenDialog<DialogScene>(screen.get());
    Journal().clear();
    ASSERT_TRUE(Manager().OpenScene(OpenSceneParams::CreateParams<OtherScreenScene>().Create()));
    // Replacing the root takes more steps than opening a dialog, since the old scenes exit before
    // the new screen is created. That is why six frames pass here instead of three.
    Frames(6);
    const auto& j = Journal();
    auto screenExit = std::find(j.begin(), j.end(), "Screen:Exit");
    auto otherCreate = std::find(j.begin(), j.end(), "OtherScreen:Create");
    ASSERT_NE(screenExit, j.end());
    ASSERT_NE(otherCreate, j.end());
    EXPECT_LT(screenExit, otherCreate);
    EXPECT_NE(std::find(j.begin(), j.end(), "Dialog:Exit"), j.end());
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName("Screen").IsValid());
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName("Dialog").IsValid());
    auto other = ControllerOf<OtherScreenScene>("OtherScreen");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Manager().GetRootNode(), other->Node());
    // This screen was registered without a canvas order and gets level 0. It does not inherit the
    // 5 of the screen it replaced.
    EXPECT_EQ(other->Node()->Level(), 0);
}

TEST_F(SceneManagerTests, AFullscreenDialogHidesTheScenesBeneathUntilItLeaves) {
    auto screen = LoadScreen();
    Frame();
    ASSERT_TRUE(Manager().OpenScene(OpenSceneParams::CreateDialogParams<DialogScene>()
                                        .SetParent(screen.get())
                                        .SetFullscreenDialog(true)
                                        .Create()));
    Frames(3);
    auto dialog = ControllerOf<DialogScene>("Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Node()->IsFullscreenDialog());
    EXPECT_FALSE(screen->SceneRenderer()->Enabled());
    EXPECT_TRUE(dialog->SceneRenderer()->Enabled());
    // The wait is set up while the dialog is still in the tree, so it has a node to wait for. It
    // stays open through the start of the close and completes after the dialog has gone.
    auto waiting = Manager().WaitForNode([](const SceneNode& node) { return node.Endpoint() == "Dialog"; });
    dialog->CloseScene();
    EXPECT_TRUE(screen->SceneRenderer()->Enabled())
        << "every scene shows again as soon as it starts to leave";
    EXPECT_FALSE(waiting.IsCompleted());
    Frames(5);
    EXPECT_TRUE(waiting.IsCompleted()) << "a waiter on the dialog goes on once it is gone";
}

struct FailingOpen {
    const char* name;
    const char* scene;
};
// GoogleTest finds this function through the argument's namespace and prints the case by its name
// instead of its raw bytes.
void PrintTo(const FailingOpen& failure, std::ostream* out) {
    *out << failure.name;
}

class SceneManagerFailedOpenTests : public SceneManagerTests,
                                    public ::testing::WithParamInterface<FailingOpen> {};

TEST_P(SceneManagerFailedOpenTests, AFailedOpenLeavesTheHierarchyUsableAndAnswersTheParent) {
    // Both scenes are registered for every case, and the parameter picks which one is opened.
    // "Nowhere" stays unregistered on purpose, "Broken" throws while it is built, and "Bare"
    // builds an object but no scene controller.
    Platform::SceneRegistry::Register("Broken",
                                      [](Platform::Scene) { throw std::runtime_error("layout missing"); });
    Platform::SceneRegistry::Register("Bare", [](Platform::Scene) { Platform::GameObject::Create("Bare"); });
    TestSupport::LogCapture log;
    auto screen = LoadScreen();
    Frame();
    // The request is accepted even though the scene cannot open. The failure shows up frames
    // later, in the log and in the notice to the parent.
    ASSERT_TRUE(Manager().OpenScene(
        OpenSceneParams::CreateDialogParams(GetParam().scene).SetParent(screen.get()).Create()));
    Frames(4);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, GetParam().scene));
    EXPECT_EQ(Manager().GetHierarchyTree().size(), 1u);
    EXPECT_FALSE(Platform::SceneLoader::GetSceneByName(GetParam().scene).IsValid());
    EXPECT_TRUE(screen->gotDialogResult) << "a parent waiting for the dialog hears that it is over";
    EXPECT_EQ(screen->lastDialog, nullptr) << "with no dialog to read a result from";
    EXPECT_EQ(screen->lastChildren, Strings{});

    auto dialog = OpenDialog<DialogScene>(screen.get());
    ASSERT_NE(dialog, nullptr);
    // A leftover node from the failed open would show here: the next dialog gets 138, the order of
    // a first dialog.
    EXPECT_EQ(SortingOf(dialog), 138);
    dialog->CloseScene();
    Frames(4);
    EXPECT_EQ(Manager().GetHierarchyTree().size(), 1u);
}

// The last argument names the cases, and GoogleTest allows just letters, digits and underscores
// there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(Failures, SceneManagerFailedOpenTests,
                         ::testing::Values(FailingOpen{"NotRegistered", "Nowhere"},
                                           FailingOpen{"BuilderThrows", "Broken"},
                                           FailingOpen{"NoController", "Bare"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player quitting while a dialog opens: every wait of the open ends with the run, and the open
// lets go of its parent instead of waiting for ever.
struct InterruptedOpen {
    const char* name;
    bool duringAssetCleanup;  // otherwise while the dialog's scene loads
};
void PrintTo(const InterruptedOpen& open, std::ostream* out) {
    *out << open.name;
}

class SceneManagerInterruptedOpenTests : public SceneManagerTests,
                                         public ::testing::WithParamInterface<InterruptedOpen> {};

TEST_P(SceneManagerInterruptedOpenTests, EndingTheRunMidOpenLeavesNothingWaiting) {
    auto screen = LoadScreen();
    Frame();
    if (GetParam().duringAssetCleanup) {
        auto first = OpenDialog<OtherDialogScene>(screen.get());
        ASSERT_NE(first, nullptr);
        const auto cleanups = Manager().AssetCleanupCount();
        first->CloseScene();
        // The loop stops on the first frame in which the count moves, which is while the cleanup
        // is still running. The limit of ten turns a cleanup that does not come into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 10 && Manager().AssetCleanupCount() == cleanups; ++i)
            Frame();
        ASSERT_EQ(Manager().AssetCleanupCount(), cleanups + 1) << "the cleanup is still running";
    }
    ASSERT_TRUE(Manager().OpenScene(
        OpenSceneParams::CreateDialogParams<DialogScene>().SetParent(screen.get()).Create()));
    // Without this check the test would also pass for an open that had already finished, and would
    // then say nothing about an interrupted one.
    ASSERT_EQ(ControllerOf<DialogScene>("Dialog"), nullptr) << "the dialog is still on its way";
    std::weak_ptr<ScreenScene> parent = screen;
    // The test gives up its own reference, so the weak pointer expires only when the scene and the
    // interrupted open have let go of the screen as well.
    screen.reset();

    Platform::Loop::Reset();
    Frames(3);
    EXPECT_TRUE(parent.expired()) << "the interrupted open still waits, holding its parent";
}

INSTANTIATE_TEST_SUITE_P(Moments, SceneManagerInterruptedOpenTests,
                         ::testing::Values(InterruptedOpen{"WhileItsSceneLoads", false},
                                           InterruptedOpen{"DuringAnAssetCleanup", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTests, ARequestWithoutASceneNameIsRefused) {
    LoadScreen();
    Frame();
    EXPECT_FALSE(Manager().OpenScene(OpenSceneParams::CreateDialogParams(std::string()).Create()));
    // A scene type without attributes is turned away earlier than a missing name: building the
    // parameters throws, so no request reaches the manager.
    EXPECT_THROW(OpenSceneParams::CreateDialogParams<NoAttributesScene>(),
                 Platform::InvalidOperationException);
    try {
        OpenSceneParams::CreateParams<NoAttributesScene>();
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Type [SceneTests::NoAttributesScene] has no SceneAttributes");
    }
}

TEST_F(SceneManagerTests, AGlobalDialogOpensWhileTheTreeIsBusy) {
    auto screen = LoadScreen();
    Frame();
    ASSERT_TRUE(Manager().OpenScene(
        OpenSceneParams::CreateDialogParams<ManualTransitionScene>().SetParent(screen.get()).Create()));
    auto childDialog = OpenSceneParams::CreateDialogParams<DialogScene>().SetParent(screen.get()).Create();
    EXPECT_FALSE(Manager().CanOpenScene(childDialog)) << "a sibling is still loading";
    // The three frames stepped inside this call also bring the manual dialog into being, which is
    // why its controller can be fetched next and the same child request is then allowed.
    auto global = OpenDialog<OtherDialogScene>(nullptr);
    ASSERT_NE(global, nullptr);
    auto manual = ControllerOf<ManualTransitionScene>("ManualDialog");
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(Manager().CanOpenScene(childDialog))
        << "once the entering scene exists, a child dialog may open";
    manual->enter->Complete();
    Frames(2);
}

TEST_F(SceneManagerTests, TwoRequestsForOneSceneDuringAnAssetCleanupLoadItOnce) {
    auto screen = LoadScreen();
    Frame();
    auto dialog = OpenDialog<DialogScene>(screen.get());
    ASSERT_NE(dialog, nullptr);
    const auto cleanups = Manager().AssetCleanupCount();
    dialog->CloseScene();
    for (int i = 0; i < 10 && Manager().AssetCleanupCount() == cleanups; ++i)
        Frame();
    ASSERT_EQ(Manager().AssetCleanupCount(), cleanups + 1) << "the cleanup is still running";

    auto args = std::make_shared<ArgsBundle>();
    args->Set("", 2);
    auto request = OpenSceneParams::CreateDialogParams<OtherDialogScene>().SetSceneArgs(args).Create();
    EXPECT_TRUE(Manager().OpenScene(request));
    // The first request is still waiting for the cleanup, so its scene is not loaded yet. The
    // manager must therefore refuse the second by what is pending, not by what is loaded.
    EXPECT_FALSE(Manager().OpenScene(request)) << "the first request already opens it";
    Frames(4);
    int loaded = 0;
    // The scenes are counted by name because a lookup by name would find one and hide a second
    // copy. The tree is checked separately for a doubled node.
    for (int i = 0; i < Platform::SceneLoader::SceneCount(); ++i)
        if (Platform::SceneLoader::GetSceneAt(i).Name() == "OtherDialog")
            ++loaded;
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Manager().FindNodesInHierarchy([](const SceneNode& n) { return n.Endpoint() == "OtherDialog"; })
                  .size(),
              1u);
    auto other = ControllerOf<OtherDialogScene>("OtherDialog");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->argsSeenAtCreate, 2);
}

}  // namespace
