/*
 * Builds the level complete dialog in code and plays the level's rewards in it. The scene creates
 * its presenter, attaches itself as the view and passes on clicks and ad results; the presenter
 * answers through the Show methods. PrepareShowLevelResult puts the dialog in its state from
 * before the reward, and the animations lead from there to the result. Routines run on the
 * animator part, and without it the animations do not start.
 */
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/AnimationCurve.h"
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/Rewards/CollectBalanceAnimation.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Extentions::MiscExtentions;
using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Animations = Korvashane::Engine::Animations;
namespace Layout = DialogLayout;
namespace UI = Platform::UI;

// The result travels in the scene arguments, from which OnCreateScene reads it back.
bool LevelCompleteDialogScene::OpenScene(Korvashane::Engine::Scenes::SceneController* parent,
                                         const LevelResult& levelResult) {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<LevelCompleteDialogScene>()
                                                  .SetParent(parent)
                                                  .SetSceneArgs(std::make_shared<OpenSceneArgs>(levelResult))
                                                  .Create());
}

// Ties Endpoint to Build, so it has to run before the dialog is first opened.
void LevelCompleteDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &LevelCompleteDialogScene::Build);
}

// The result holds only the new percentage and the gain, so the old one is worked out: 60 after a
// gain of 20 gives 40. A gain larger than the result gives 0, and the 64-bit subtraction cannot
// overflow.
std::int32_t LevelCompleteDialogScene::OldGiftProgress(const LevelResult& levelResult) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(
        0, static_cast<std::int64_t>(levelResult.ResultGiftFillPercent()) - levelResult.GifFillPercentReward()));
}

// Worked out like the gift progress: a balance of 1250 after a reward of 50 started at 1200.
std::int32_t LevelCompleteDialogScene::StartBalance(const LevelResult& levelResult) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(
        0, static_cast<std::int64_t>(levelResult.ResultBalance()) - levelResult.BalanceReward()));
}

void LevelCompleteDialogScene::OnCreateScene() {
    // Presenter and click handlers are set up once, while OnCreateView below runs on each call.
    if (!_isSetUp) {
        _isSetUp = true;
        auto userData = std::make_shared<UserDataGateway>();
        auto catalog = std::make_shared<CatalogItemsRepository>();
        auto app = App();
        // The presenter and the gift use case share one user data gateway. Without an app the
        // presenter gets a null analytics service.
        _presenter = std::make_unique<LevelCompletePresenter>(app ? app->GetGameAnalyticsService() : nullptr,
                                                              std::make_shared<TakeGiftUseCase>(userData, catalog),
                                                              userData);
        _presenter->AttachView(this);
        // Binds only buttons that exist. The handler looks up _presenter at the click, so it holds
        // no pointer to the presenter itself.
        auto bind = [this](const Platform::ObjectRef<ButtonView>& button, void (LevelCompletePresenter::*action)()) {
            if (button)
                button->OnClickListener = [this, action](ButtonView&) { ((*_presenter).*action)(); };
        };
        bind(_parts.continueButton, &LevelCompletePresenter::OnContinueButtonClick);
        bind(_parts.skipGiftButton, &LevelCompletePresenter::OnSkipGiftButtonClick);
        bind(_parts.takeGiftButton, &LevelCompletePresenter::OnTakeGiftButtonClick);
        bind(_parts.adRewardButton, &LevelCompletePresenter::OnCoinsAdRewardButtonClick);
    }
    // An empty LevelResult stands in when the arguments hold none.
    _presenter->OnCreateView(Args()->Get<LevelResult>("", LevelResult()));
}

void LevelCompleteDialogScene::OnEnteredScene() {
    _presenter->OnViewCreated();
}

// Only detaches the view; the presenter object stays until the scene is destroyed or replaces it.
// The check covers a scene that exits before it was created.
void LevelCompleteDialogScene::OnExitScene() {
    if (_presenter)
        _presenter->DetachView();
}

void LevelCompleteDialogScene::SetBalance(std::int32_t balance) {
    if (_parts.balanceText)
        _parts.balanceText->SetText(LocalizationsExtentions::ToReadableNumber(balance));
}

void LevelCompleteDialogScene::SetAdCoinsReward(std::int32_t reward) {
    if (_parts.adCoinsRewardText)
        _parts.adCoinsRewardText->SetText("+" + std::to_string(reward));
}

// A full gift bar takes precedence over the coin offer, so one of three sets of buttons is chosen:
// take and skip for a full bar, ad reward and skip for an offer, or continue alone.
void LevelCompleteDialogScene::PrepareShowLevelResult(const LevelResult& levelResult) {
    const bool full = levelResult.ResultGiftFillPercent() >= 100;
    const bool offer = !full && levelResult.IsAdRewardAvailable();
    if (_parts.ribbon) {
        _parts.ribbon->SetHappy(full);
        _parts.ribbon->SetText(full ? "Awesome!" : "You've done well!");
    }
    if (_parts.giftLightShafts)
        _parts.giftLightShafts->SetActive(full);
    auto visible = [](const Platform::ObjectRef<ButtonView>& button, bool shown) {
        if (button)
            button->SetVisible(shown);
    };
    visible(_parts.continueButton, !full && !offer);
    visible(_parts.adRewardButton, offer);
    visible(_parts.takeGiftButton, full);
    visible(_parts.skipGiftButton, full || offer);

    if (_parts.balanceRewardText)
        _parts.balanceRewardText->SetText("+" + LocalizationsExtentions::ToReadableNumber(levelResult.BalanceReward()));
    SetBalance(StartBalance(levelResult));
    // Hidden until AnimateLevelResult has filled the bar, so the buttons cannot be pressed before
    // that.
    if (_parts.footer)
        _parts.footer->SetActive(false);
    SetGiftProgress(OldGiftProgress(levelResult));
}

// Text, bar and light shafts move together: 50 gives "50%", a fill of 0.5 and an alpha of 0.15.
// Above 100 the text and the fill value go on rising, while the alpha stops at 0.3.
void LevelCompleteDialogScene::SetGiftProgress(std::int32_t progress) {
    if (_parts.giftProgressText)
        _parts.giftProgressText->SetText(std::to_string(progress) + "%");
    const float fill = progress <= 0 ? 0.0f : static_cast<float>(progress) / 100.0f;
    if (_parts.giftProgressIndicator)
        _parts.giftProgressIndicator->SetFillAmount(fill);
    if (_parts.lightShafts)
        _parts.lightShafts->SetAlpha(0.3f * std::clamp(fill, 0.0f, 1.0f));
}

Platform::Routines::Routine LevelCompleteDialogScene::CollectCoins(std::int32_t start, std::int32_t result) {
    // A missing icon gives an empty transform reference instead of being dereferenced.
    auto transformOf = [](const Platform::ObjectRef<Platform::GameObject>& object) {
        return object ? Platform::ObjectRef<Platform::Transform>(&object->GetTransform())
                      : Platform::ObjectRef<Platform::Transform>();
    };
    return CollectBalanceAnimation(_parts.balanceText, _parts.animator, _parts.content,
                                   transformOf(_parts.rewardCoinIcon), transformOf(_parts.balanceIcon))
        .Execute(start, result);
}

// Needs PrepareShowLevelResult first. The routine is also what brings the footer back.
void LevelCompleteDialogScene::ShowLevelResult(const LevelResult& levelResult) {
    if (_parts.animator)
        _parts.animator->StartRoutine(AnimateLevelResult(levelResult));
}

// Takes the result by value, because the routine goes on after the caller's reference may be gone.
Platform::Routines::Routine LevelCompleteDialogScene::AnimateLevelResult(LevelResult levelResult) {
    co_yield Platform::Routines::WaitForSeconds{0.1};
    // Started as a routine of its own, so the coins fly while the bar fills.
    auto coins = _parts.animator->StartRoutine(CollectCoins(StartBalance(levelResult), levelResult.ResultBalance()));
    const auto from = OldGiftProgress(levelResult);
    const auto to = levelResult.ResultGiftFillPercent();
    auto bar = _parts.animator->ContinuesEnumerator(GiftProgressSeconds, 0, [this, from, to](float progress) {
        // The clamp keeps the easing from carrying the bar outside its start and end. From 40 to
        // 60, an eased value of 0.33 gives 46.6, shown as 47.
        const double eased = std::clamp(MiscExtentions::InterpolateAccelerateDeccelerate(progress), 0.0f, 1.0f);
        SetGiftProgress(static_cast<std::int32_t>(std::nearbyint(from + eased * (static_cast<double>(to) - from))));
    });
    co_yield std::move(bar);
    // The buttons return as soon as the bar is done, even if coins are still flying.
    if (_parts.footer)
        _parts.footer->SetActive(true);
    // Waits for the coins too, so the routine ends only when both animations have.
    co_yield coins;
}

// Lets the gift pulse unless it already does, and opens the gift dialog over it. Claiming there
// comes back to this dialog's presenter through the callback.
void LevelCompleteDialogScene::ShowTakeGiftResult(const TakeGiftResult& takeGiftResult) {
    if (_parts.takeGiftAnimation && !_parts.takeGiftAnimation->IsPlaying())
        _parts.takeGiftAnimation->Play();
    // The gift dialog has no parent: this dialog may be gone by the time the gift is claimed.
    Platform::ObjectRef<LevelCompleteDialogScene> opener(this);
    GiftClaimDialogScene::OpenScene(takeGiftResult, false, [opener] {
        // Get gives null once this dialog is gone, and the claim then does nothing here.
        if (auto* dialog = opener.Get(); dialog && dialog->_presenter)
            dialog->_presenter->OnClaimButtonClick();
    });
}

void LevelCompleteDialogScene::ShowGetAdCoinsRewardAndClose(std::int32_t startBalance, std::int32_t resultBalance) {
    if (_parts.animator)
        _parts.animator->StartRoutine(CollectAdCoinsAndClose(startBalance, resultBalance));
}

// Unlike AnimateLevelResult it runs its steps one after another: the scene closes only when the
// coins have arrived. Hiding the footer first keeps its buttons from being pressed meanwhile.
Platform::Routines::Routine LevelCompleteDialogScene::CollectAdCoinsAndClose(std::int32_t start, std::int32_t result) {
    if (_parts.footer)
        _parts.footer->SetActive(false);
    // Puts the counter at the balance from before the ad reward, from which CollectCoins counts
    // on.
    SetBalance(start);
    auto coins = CollectCoins(start, result);
    co_yield std::move(coins);
    CloseScene();
}

// The placement tells this ad from the one for coins, and the callback leads to the presenter
// method that matches it.
void LevelCompleteDialogScene::ShowAdForGift() {
    _rewardedAdRequests.Show(App(), GiftAdPlacement, [this](bool success) {
        if (_presenter)
            _presenter->OnAdResultForGift(success);
    });
}

void LevelCompleteDialogScene::ShowAdForCoinsReward() {
    _rewardedAdRequests.Show(App(), CoinsAdPlacement, [this](bool success) {
        if (_presenter)
            _presenter->OnAdResultForCoinsReward(success);
    });
}

// Opened with this dialog as its parent, unlike the gift dialog.
void LevelCompleteDialogScene::OpenMessageDialog(const MessageViewModel& viewModel) {
    MessageDialogScene::OpenScene(this, viewModel);
}

namespace {

// Adds the animation to the target but does not play it; ShowTakeGiftResult does. The curve climbs
// to 1 at 0.2 and is back at 0 by 0.5, so the growth is quicker than the return.
Platform::ObjectRef<Animations::AbstractAnimation> Pulse(Platform::GameObject& target) {
    auto pulse = target.AddComponent<Animations::ScaleAnimation>();
    pulse->SetTarget({&target.GetTransform()});
    pulse->SetAnimationParams({{1.25f, 1.25f, 1}, true, {1, 1, 1}});
    pulse->SetAnimationCurve(UI::AnimationCurve({{0, 0, 0, 5}, {0.2f, 1, 0, 0}, {0.5f, 0, -2, 0}}));
    return pulse.get();
}

// Starts with an empty text; PrepareShowLevelResult sets it and, through SetHappy, picks between
// the two colour pairs given here.
RibbonView* MakeRibbon(Platform::GameObject& parent) {
    auto header = Layout::Child(parent, "Ribbon", {0, 560}, {900, 170});
    auto back = Layout::Child(*header, "Back", {0, -10}, {900, 130});
    auto backImage = Layout::AddImage(*back, "Sprites/UI/RibbonBackground");
    auto front = Layout::Child(*header, "Front", {0, 0}, {780, 160});
    auto frontImage = Layout::AddImage(*front, "Sprites/UI/RibbonForeground");
    auto text = Layout::AddText(*Layout::Child(*header, "Text", {0, 6}, {720, 130}), "", 66, Layout::Colors::Light);
    auto ribbon = header->AddComponent<RibbonView>();
    ribbon->SetParts(RibbonView::RibbonBackground(std::static_pointer_cast<UI::Graphic>(frontImage),
                                                  std::static_pointer_cast<UI::Graphic>(backImage)),
                     text, RibbonView::RibbonBackgroundColor({0.58f, 0.52f, 0.80f, 1}, {0.40f, 0.34f, 0.62f, 1}),
                     RibbonView::RibbonBackgroundColor({0.98f, 0.70f, 0.20f, 1}, {0.85f, 0.45f, 0.14f, 1}));
    return ribbon.get();
}

}  // namespace

// Creates the objects from top to bottom and collects in parts what the scene changes later.
// Objects that never change, such as the coin picture beside the reward, are not kept.
void LevelCompleteDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {940, 1240});
    Parts parts;
    parts.ribbon = MakeRibbon(*dialog.window);

    auto reward = Layout::Child(*dialog.window, "Reward", {0, 380}, {520, 120});
    auto rewardCoin = Layout::Child(*reward, "CoinIcon", {-110, 0}, {104, 104});
    Layout::AddImage(*rewardCoin, "Sprites/Coins/Coin");
    parts.rewardCoinIcon = rewardCoin.get();
    parts.balanceRewardText = Layout::AddText(*Layout::Child(*reward, "Text", {70, 0}, {240, 110}), "+0", 72);

    auto shafts = Layout::Child(*dialog.window, "LightShafts", {0, 110}, {760, 760});
    Layout::AddImage(*shafts, "Sprites/LevelComplete/Shafts", {1, 0.86f, 0.45f, 1});
    // The group gives the shafts an alpha that SetGiftProgress raises with the bar; the gift's own
    // shafts below are only switched on or off.
    parts.lightShafts = shafts->AddComponent<UI::CanvasGroup>().get();
    auto giftShafts = Layout::Child(*dialog.window, "GiftLightShafts", {0, 110}, {620, 620});
    Layout::AddImage(*giftShafts, "Sprites/LevelComplete/Shafts", {1, 0.95f, 0.6f, 1});
    parts.giftLightShafts = giftShafts.get();
    auto gift = Layout::Child(*dialog.window, "Gift", {0, 110}, {300, 300});
    Layout::AddImage(*gift, "Sprites/LevelComplete/Gift");
    parts.takeGiftAnimation = Pulse(*gift);

    auto bar = Layout::Child(*dialog.window, "GiftBar", {0, -140}, {720, 84});
    Layout::AddImage(*bar, "Sprites/LevelComplete/GiftBarBack");
    auto fillObject = Layout::Child(*bar, "Fill", {0, 0}, {700, 64});
    auto fill = Layout::AddImage(*fillObject, "Sprites/LevelComplete/GiftBarFill", {0.40f, 0.80f, 0.35f, 1});
    // SetGiftProgress sets a fill amount, which takes effect only on a filled image; the
    // horizontal method makes it grow sideways.
    fill->SetType(UI::ImageType::Filled);
    fill->SetFillMethod(UI::FillMethod::Horizontal);
    parts.giftProgressIndicator = fill;
    parts.giftProgressText = Layout::AddText(*Layout::Child(*bar, "Text", {0, 2}, {300, 80}), "0%", 50, Layout::Colors::Light);

    auto footer = Layout::Child(*dialog.window, "Footer", {0, -420}, {900, 360});
    parts.footer = footer.get();
    // The continue, take gift and ad buttons share one place, because PrepareShowLevelResult shows
    // just one of them at a time. The skip button sits lower, since it appears beside either of
    // the last two.
    parts.continueButton = Layout::MakeButton(*footer, "ContinueButton", {0, 40}, {500, 150}, Layout::Colors::Green, "Continue");
    parts.takeGiftButton = Layout::MakeButton(*footer, "TakeGiftButton", {0, 40}, {520, 150}, Layout::Colors::Orange, "Take gift");
    Layout::AddImage(*Layout::Child(parts.takeGiftButton->GetGameObject(), "AdIcon", {-200, 0}, {76, 76}),
                     "Sprites/Dialogs/AdIcon");
    // Put together by hand, with an empty caption, because it carries two icons and a reward text;
    // the ButtonView that other code uses is therefore added separately below.
    auto adButton = Layout::MakeButtonParts(*footer, "AdRewardButton", {0, 40}, {520, 150}, Layout::Colors::Blue, "",
                                            "Sprites/UI/Button", 54);
    Layout::AddImage(*Layout::Child(*adButton.object, "AdIcon", {-190, 0}, {76, 76}), "Sprites/Dialogs/AdIcon");
    Layout::AddImage(*Layout::Child(*adButton.object, "CoinIcon", {-70, 0}, {84, 84}), "Sprites/Coins/Coin");
    // Shown only until SetAdCoinsReward writes the actual reward.
    parts.adCoinsRewardText = Layout::AddText(*Layout::Child(*adButton.object, "Reward", {90, 4}, {240, 120}), "+300", 60,
                                              Layout::Colors::Light);
    auto adView = adButton.object->AddComponent<ButtonView>();
    adView->SetParts(adButton.button, adButton.group);
    parts.adRewardButton = adView.get();
    parts.skipGiftButton = Layout::MakeButton(*footer, "SkipGiftButton", {0, -110}, {360, 100}, Layout::Colors::Grey,
                                              "No, thanks", "Sprites/UI/Button", 42);

    // The balance hangs from the root instead of the window, so it lies outside the dialog's
    // panel.
    auto balance = Layout::MakeBalance(*dialog.root, {0, 820});
    parts.balanceText = balance.text;
    parts.balanceIcon = balance.icon.get();
    // Handed to CollectBalanceAnimation together with the two icons.
    parts.content = Layout::Child(*dialog.root, "Content", {0, 0}, {10, 10}).get();
    parts.animator = dialog.root->AddComponent<View>().get();

    auto controller = dialog.root->AddComponent<LevelCompleteDialogScene>();
    // The parts must be in place before OnCreateScene runs, since it binds only the buttons it
    // finds there.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
