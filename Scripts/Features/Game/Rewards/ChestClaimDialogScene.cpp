/*
 * Builds the chest dialog and links its buttons, animations and rewarded ad to a presenter that
 * decides what happens. OpenScene passes the level result in as scene arguments, and OnCreateScene
 * reads it back and gives it to the presenter. Clicks and ad outcomes go to the presenter, which
 * works on the screen through view methods such as SetLevelResult, ShowAdForChest and
 * ShowChestOpenResult. Opening the chest ends in a separate gift dialog, whose claim callback
 * leads back to the same presenter.
 */
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"

#include "Engine/Scripts/Animations/AnimationGroup.h"
#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"
#include "Engine/Scripts/Animations/Generic/AnimationsUtils.h"
#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/OpenChestUseCase.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

using EngineAnimations = Korvashane::Engine::Animations::Generic::AnimationsUtils;
using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Animations = Korvashane::Engine::Animations;
namespace Layout = DialogLayout;
namespace UI = Platform::UI;

bool ChestClaimDialogScene::OpenScene(Korvashane::Engine::Scenes::SceneController* parent,
                                      const LevelResult& levelResult) {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<ChestClaimDialogScene>()
                                                  .SetParent(parent)
                                                  .SetSceneArgs(std::make_shared<OpenSceneArgs>(levelResult))
                                                  .Create());
}

void ChestClaimDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &ChestClaimDialogScene::Build);
}

void ChestClaimDialogScene::OnCreateScene() {
    // The presenter and the click listeners are made once; a second pass would replace the
    // presenter together with the state it holds.
    if (!_isSetUp) {
        _isSetUp = true;
        auto userData = std::make_shared<UserDataGateway>();
        auto catalog = std::make_shared<CatalogItemsRepository>();
        auto app = App();
        // App() may be empty, in which case the presenter is given a null analytics service.
        _presenter = std::make_unique<ChestClaimPresenter>(app ? app->GetGameAnalyticsService() : nullptr,
                                                           std::make_shared<OpenChestUseCase>(userData, catalog));
        _presenter->AttachView(this);
        if (_parts.skipButton)
            _parts.skipButton->OnClickListener = [this](ButtonView&) { _presenter->OnSkipChestButtonClick(); };
        if (_parts.openButton)
            _parts.openButton->OnClickListener = [this](ButtonView&) { _presenter->OnOpenChestButtonClick(); };
    }
    // Outside the set-up block, so a repeated call still hands the presenter the level result from
    // the current arguments.
    _presenter->OnCreateView(Args()->Get<LevelResult>("", LevelResult()));
}

void ChestClaimDialogScene::OnEnteredScene() {
    _presenter->OnViewCreated();
}

void ChestClaimDialogScene::OnExitScene() {
    // The presenter exists only after OnCreateScene, so an exit before that has nothing to detach.
    if (_presenter)
        _presenter->DetachView();
}

// Shows the total balance after the level, not the reward alone, and holds the skip button back
// for the given delay.
void ChestClaimDialogScene::SetLevelResult(const LevelResult& levelResult, float delayToShowSkipButton) {
    if (_parts.balanceText)
        _parts.balanceText->SetText(LocalizationsExtentions::ToReadableNumber(levelResult.ResultBalance()));
    if (!_parts.skipButton)
        return;
    _parts.skipButton->SetVisible(false);
    // The delayed callback holds a reference to the button instead of this dialog and tests it
    // when it runs, because the dialog may have closed before the delay ends.
    Platform::ObjectRef<ButtonView> skip = _parts.skipButton;
    PostDelay(
        [skip] {
            if (skip)
                skip->SetVisible(true);
        },
        delayToShowSkipButton);
}

void ChestClaimDialogScene::ShowAdForChest() {
    // Success and failure both go to the presenter, so the choice between opening the chest and
    // anything else is made there.
    _rewardedAdRequests.Show(App(), AdPlacement, [this](bool success) {
        if (_presenter)
            _presenter->OnAdResultForChest(success);
    });
}

void ChestClaimDialogScene::OpenMessageDialog(const MessageViewModel& viewModel) {
    MessageDialogScene::OpenScene(this, viewModel);
}

void ChestClaimDialogScene::ShowChestOpenResult(const TakeGiftResult& takeGiftResult) {
    // The routine runs on the animator component that Build adds to the dialog root; without it
    // neither the opening nor the gift dialog starts.
    if (_parts.animator)
        _parts.animator->StartRoutine(OpenChest(takeGiftResult));
}

// Takes the result by value: a coroutine keeps its parameters across suspensions, and a reference
// could outlive the object that the caller passed.
Platform::Routines::Routine ChestClaimDialogScene::OpenChest(TakeGiftResult result) {
    // Disabled before the first suspension, so that a second tap during the animation cannot start
    // another opening.
    if (_parts.openButton)
        _parts.openButton->SetInteractable(false);
    if (_parts.chestOpeningAnimation) {
        auto opening = EngineAnimations::CreateTransition(_parts.chestOpeningAnimation);
        co_yield opening;
    }
    // Started with Run and not yielded, unlike the chest opening above, so the gift dialog opens
    // without waiting for this one to exit.
    if (_parts.exitAnimation)
        EngineAnimations::CreateTransition(_parts.exitAnimation)->Run();
    // The gift dialog has no parent: this dialog may be gone by the time the gift is claimed.
    Platform::ObjectRef<ChestClaimDialogScene> opener(this);
    GiftClaimDialogScene::OpenScene(result, false, [opener] {
        // When the dialog has gone, Get() gives null and the claim goes no further here.
        if (auto* dialog = opener.Get(); dialog && dialog->_presenter)
            dialog->_presenter->OnClaimButtonClick();
    });
}

namespace {

// Swaps the closed picture for the open one while the chest jumps. The two fades mirror each
// other, 0 to 1 for the open picture and 1 to 0 for the closed one, on the same curve ending at
// 0.35, so neither gets ahead of the other.
Platform::ObjectRef<Animations::AbstractAnimation> ChestOpening(Platform::GameObject& chest, UI::CanvasGroup& closed,
                                                               UI::CanvasGroup& open) {
    auto reveal = chest.AddComponent<Animations::CanvasAlphaAnimation>();
    reveal->SetTarget({&open});
    reveal->SetAnimationParams({1, true, 0});
    reveal->SetAnimationCurve(UI::AnimationCurve::EaseInOut(0, 0, 0.35f, 1));
    auto hide = chest.AddComponent<Animations::CanvasAlphaAnimation>();
    hide->SetTarget({&closed});
    hide->SetAnimationParams({0, true, 1});
    hide->SetAnimationCurve(UI::AnimationCurve::EaseInOut(0, 0, 0.35f, 1));
    // Up and back again: the chest jumps as its lid opens.
    auto pop = chest.AddComponent<Animations::ScaleAnimation>();
    pop->SetTarget({&chest.GetTransform()});
    pop->SetAnimationParams({{1.22f, 1.22f, 1}, true, {1, 1, 1}});
    // The keys go from 0 to 1 at 0.25 and back to 0 at 0.7. The scale therefore runs from 1 to
    // 1.22 and returns to 1, and the jump settles after the fades have finished at 0.35.
    pop->SetAnimationCurve(UI::AnimationCurve({{0, 0, 0, 6}, {0.25f, 1, 0, 0}, {0.7f, 0, -2, 0}}));
    // Grouped so that OpenChest has a single transition to yield for both fades and the jump.
    auto group = chest.AddComponent<Animations::AnimationGroup>();
    group->SetAnimations({reveal.get(), hide.get(), pop.get()});
    return group.get();
}

}  // namespace

// Creates the objects first, collecting those the controller needs in parts, and adds the
// controller last.
void ChestClaimDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {900, 1160});
    Parts parts;
    Layout::Label(*dialog.window, "Title", "A treasure chest!", 70, {0, 480}, {820, 110});
    auto chest = Layout::Child(*dialog.window, "Chest", {0, 130}, {560, 480});
    auto closedObject = Layout::Child(*chest, "Closed", {0, 0}, {560, 480});
    Layout::AddImage(*closedObject, "Sprites/Chest/Closed");
    auto closed = closedObject->AddComponent<UI::CanvasGroup>();
    // Same position and size as the closed picture, so the fade reads as one chest opening in
    // place.
    auto openObject = Layout::Child(*chest, "Open", {0, 0}, {560, 480});
    Layout::AddImage(*openObject, "Sprites/Chest/Open");
    auto open = openObject->AddComponent<UI::CanvasGroup>();
    // Starts invisible; otherwise both pictures would show on top of each other until the opening
    // animation runs.
    open->SetAlpha(0);
    parts.chestOpeningAnimation = ChestOpening(*chest, *closed, *open);
    Layout::Label(*dialog.window, "Text", "Watch a video to open it", 48, {0, -190}, {760, 90});
    parts.openButton = Layout::MakeButton(*dialog.window, "OpenButton", {0, -340}, {520, 160}, Layout::Colors::Orange,
                                          "Open");
    Layout::AddImage(*Layout::Child(parts.openButton->GetGameObject(), "AdIcon", {-190, 0}, {80, 80}),
                     "Sprites/Dialogs/AdIcon");
    // Attached to the root, not the window: the window is 1160 high and reaches 580 from its
    // centre, so -740 puts this button below it and 820 puts the balance above it.
    parts.skipButton = Layout::MakeButton(*dialog.root, "SkipButton", {0, -740}, {380, 110}, Layout::Colors::Grey,
                                          "No, thanks", "Sprites/UI/Button", 44);
    auto balance = Layout::MakeBalance(*dialog.root, {0, 820});
    parts.balanceText = balance.text;
    parts.exitAnimation = dialog.exit;
    parts.animator = dialog.root->AddComponent<View>();

    auto controller = dialog.root->AddComponent<ChestClaimDialogScene>();
    // Handed over before Finish receives the controller, and moved, so parts must not be read
    // after this.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
