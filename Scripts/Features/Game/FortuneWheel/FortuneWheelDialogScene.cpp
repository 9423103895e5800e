/*
 * Builds the wheel dialog in code, passes its clicks to a presenter and plays the animations the
 * presenter asks for. Build fills the parts and gives them to the controller; OnCreateScene then
 * creates the presenter, attaches this scene as its view and starts the timer tick. A spin click
 * reaches the presenter, which stores the prize and calls back into Spin; the claim click comes
 * back as ShowTakeReward, whose routine ends by asking for a fresh status. The routines run on the
 * animator part, and the claim button appears only at the end of the spin routine, which keeps the
 * two animations in sequence.
 */
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelDialogScene.h"

#include <algorithm>

#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/Features/Game/Rewards/LocalClock.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelModel.h"
#include "Scripts/Features/Game/Rewards/CollectBalanceAnimation.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;
namespace UI = Platform::UI;

bool FortuneWheelDialogScene::OpenScene(Korvashane::Engine::Scenes::SceneController* parent) {
    return SceneManager::Instance().OpenScene(
        OpenSceneParams::CreateDialogParams<FortuneWheelDialogScene>().SetParent(parent).Create());
}

void FortuneWheelDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &FortuneWheelDialogScene::Build);
}

void FortuneWheelDialogScene::OnCreateScene() {
    // The reward overlay lies over the wheel at the same position, so it has to be transparent
    // until a spin has a result.
    if (_parts.rewardGroup)
        _parts.rewardGroup->SetAlpha(0);
    // One gateway object is shared by the model, the gift use case and the presenter, so a count
    // or balance written by one is read by the others. The ads gateway may be null here, which the
    // model accepts.
    auto userData = std::make_shared<UserDataGateway>();
    auto catalog = std::make_shared<CatalogItemsRepository>();
    auto app = App();
    auto ads = app ? app->GetAdsGateway() : nullptr;
    _presenter = std::make_unique<FortuneWheelPresenter>(std::make_shared<FortuneWheelModel>(userData, ads), userData,
                                                         std::make_shared<TakeGiftUseCase>(userData, catalog), catalog);
    // Attaching comes before OnCreateView because the presenter skips its view calls while it has
    // no view: the wheel would get no prizes and no status.
    _presenter->AttachView(this);
    // Both spin buttons share one listener. The presenter decides from the counters, not from the
    // button, whether the click is a free spin or needs an ad.
    auto spin = [this](ButtonView&) { _presenter->OnSpinButtonClick(); };
    if (_parts.adSpinButton)
        _parts.adSpinButton->OnClickListener = spin;
    if (_parts.freeSpinButton)
        _parts.freeSpinButton->OnClickListener = spin;
    if (_parts.claimButton)
        _parts.claimButton->OnClickListener = [this](ButtonView&) { _presenter->OnClaimButtonClick(); };
    if (_parts.closeButton)
        _parts.closeButton->OnClickListener = [this](ButtonView&) { _presenter->OnCloseButtonClick(); };
    _presenter->OnCreateView();
    // The banner is closed while the dialog is up; Close shows it again.
    if (ads)
        ads->CloseBanner();
    // Claim shares its position with the spin buttons and stays inactive until SpinRoutine has a
    // prize to claim.
    if (_parts.claimButton)
        _parts.claimButton->GetGameObject().SetActive(false);
    // Started after OnCreateView, which has set the refill time through SetFortuneWheelStatus; a
    // tick on the default value would count as a refill time long past.
    if (_parts.animator)
        _parts.animator->StartRoutine(TimerRoutine());
}

void FortuneWheelDialogScene::OnExitScene() {
    // The presenter keeps a raw pointer to this scene. Clearing it turns later view calls, such as
    // those after a late ad result, into no-ops. The presenter is null if the scene exits without
    // having been created.
    if (_presenter)
        _presenter->DetachView();
}

void FortuneWheelDialogScene::Close() {
    auto app = App();
    if (auto ads = app ? app->GetAdsGateway() : nullptr)
        ads->ShowBanner(BannerPlacement);
    CloseScene();
}

void FortuneWheelDialogScene::SetPrizes(const std::vector<FortuneWheelPrizeRef>& prizes) {
    if (_parts.wheel)
        _parts.wheel->SetPrizes(prizes);
}

void FortuneWheelDialogScene::SetFortuneWheelStatus(std::int32_t freeSpinCount, std::int32_t availableSpinCount,
                                                    std::chrono::sys_seconds nextReset) {
    // Stored first, because RefreshTimer at the end of this method reads it.
    _nextReset = nextReset;
    // Exactly one of the three states holds, and a free spin wins over ad spins. Counts 1 and 3
    // show the free button; 0 and 3 show the ad button with the countdown; 0 and 0 show the wait
    // message with the countdown.
    const bool free = freeSpinCount > 0;
    const bool ad = !free && availableSpinCount > 0;
    const bool wait = !free && availableSpinCount <= 0;
    if (_parts.freeSpinButton)
        _parts.freeSpinButton->SetVisible(free);
    if (_parts.adSpinButton)
        _parts.adSpinButton->SetVisible(ad);
    if (_parts.timer)
        _parts.timer->SetActive(!free);
    if (_parts.waitMessage)
        _parts.waitMessage->SetActive(wait);
    if (_parts.subtitleText)
        _parts.subtitleText->SetText(free ? "Spin and try your luck" : "Free in");
    // Only the timer's own tick reports a passed refill time: reporting it from here would
    // refresh the status again at once, for as long as nobody refills.
    RefreshTimer(TimerOut::Wait);
}

std::optional<std::string> FortuneWheelDialogScene::FormatTimeLeft(std::chrono::seconds left) {
    using namespace std::chrono;
    // Only a negative time counts as passed. Zero still prints "00s", so the refill is asked for
    // on a later tick, not at the exact second.
    if (left.count() < 0)
        return std::nullopt;
    auto two = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // Larger units are left out while they are zero, but the minutes stay once there are hours.
    // 18189 seconds give 5 hours, 18189 / 60 % 60 = 3 minutes and 9 seconds, so "05h 03m 09s";
    // 3605 gives "01h 00m 05s" and 75 gives "01m 15s".
    const auto total = left.count();
    std::string text;
    if (total >= 3600)
        text += two(total / 3600) + "h ";
    if (total >= 60)
        text += two(total / 60 % 60) + "m ";
    return text + two(total % 60) + "s";
}

void FortuneWheelDialogScene::RefreshTimer(TimerOut timerOut) {
    const auto left = LocalClock::Until(_nextReset);
    auto text = FormatTimeLeft(left);
    // A passed time leaves the last text standing. With Report the presenter refreshes the status,
    // which calls back into this method with Wait, so the chain stops after one round.
    if (!text) {
        if (timerOut == TimerOut::Report && _presenter)
            _presenter->OnTimerOut();
        return;
    }
    if (_parts.timerText)
        _parts.timerText->SetText(*text);
}

Platform::Routines::Routine FortuneWheelDialogScene::TimerRoutine() {
    // The loop has no end of its own and lasts as long as the animator runs it. It waits before
    // the first refresh because SetFortuneWheelStatus has already drawn the starting text.
    for (;;) {
        co_yield Platform::Routines::WaitForSecondsRealtime{1};
        RefreshTimer(TimerOut::Report);
    }
}

void FortuneWheelDialogScene::ShowAdForSpin() {
    // The result arrives through a callback, and nothing is spent before it: the presenter takes
    // the ad spin off the counter only on success.
    _rewardedAdRequests.Show(App(), AdPlacement, [this](bool success) {
        if (_presenter)
            _presenter->OnAdResultForSpin(success);
    });
}

void FortuneWheelDialogScene::OpenMessageDialog(const MessageViewModel& viewModel) {
    MessageDialogScene::OpenScene(this, viewModel);
}

void FortuneWheelDialogScene::ShowGift(const TakeGiftResult& gift) {
    // The empty callback means nothing here waits for the gift dialog to be closed;
    // TakeRewardRoutine goes on at once and restores the buttons behind it.
    GiftClaimDialogScene::OpenScene(gift, false, [] {});
}

Platform::Routines::Routine FortuneWheelDialogScene::Fade(Platform::ObjectRef<UI::CanvasGroup> group, float to,
                                                         float seconds, float delay) {
    // The starting alpha is read when Fade is called, not when the routine first runs, so a fade
    // continues from whatever is on screen. From 0.4 to 1, half progress gives 0.4 + 0.6 * 0.5 =
    // 0.7. An empty group makes both ends equal.
    const float from = group ? group->Alpha() : to;
    return AnimationsUtils::ContinuesEnumerator(seconds, delay, [group, from, to](float progress) {
        if (group)
            group->SetAlpha(from + (to - from) * progress);
    });
}

void FortuneWheelDialogScene::SetButtonsShown(bool shown) {
    // The claim button is left out because it is on screen when these are not: the two spin
    // routines show and hide it themselves.
    for (const auto& button : {_parts.freeSpinButton, _parts.adSpinButton, _parts.closeButton}) {
        if (!button)
            continue;
        if (shown)
            button->Show();
        else
            button->Hide();
    }
}

void FortuneWheelDialogScene::Spin(const FortuneWheelPrizeRef& prize) {
    // Without an animator the turn isn't shown, but the prize stays credited, since the presenter
    // stored it before this call.
    if (_parts.animator)
        _parts.animator->StartRoutine(SpinRoutine(prize));
}

// The prize is taken by value so that the coroutine holds its own reference across the waits; a
// reference parameter could outlive the caller's variable. The animator is used unchecked below
// because Spin starts this routine through it.
Platform::Routines::Routine FortuneWheelDialogScene::SpinRoutine(FortuneWheelPrizeRef prize) {
    SetButtonsShown(false);
    if (_parts.rewardGroup)
        _parts.rewardGroup->SetAlpha(0);
    // The prize is filled in while the group is transparent, so the result isn't given away before
    // the wheel stops.
    if (_parts.rewardSector)
        _parts.rewardSector->SetPrize(*prize);
    if (_parts.wheel) {
        auto turn = _parts.wheel->Spin(prize);
        // Everything below waits here for the turn to finish.
        co_yield std::move(turn);
    }
    auto app = App();
    if (auto audio = app ? app->GetAudioService() : nullptr)
        audio->PlayWinSound();
    for (const auto& particles : _parts.particles)
        if (particles)
            particles->Play();
    // The fade is started on its own and not awaited, so it runs alongside the scaling below; both
    // take 0.35 seconds.
    _parts.animator->StartRoutine(Fade(_parts.rewardGroup, 1, 0.35f));
    Platform::ObjectRef<Platform::GameObject> content = _parts.rewardSectorContent;
    // The sector grows from nothing to full size. The lambda holds its own handle to the content
    // and tests it at each step, so it doesn't go through this scene.
    auto scale = _parts.animator->ContinuesEnumerator(0.35f, 0, [content](float progress) {
        if (content)
            content->GetTransform().SetLocalScale({progress, progress, 1});
    });
    co_yield std::move(scale);
    if (_parts.claimButton) {
        // Activated first, then made transparent, so that Show starts from an invisible button.
        _parts.claimButton->GetGameObject().SetActive(true);
        if (auto* group = _parts.claimButton->Canvas())
            group->SetAlpha(0);
        _parts.claimButton->Show();
    }
}

void FortuneWheelDialogScene::ShowTakeReward(const FortuneWheelTakeRewardArgs& args) {
    if (_parts.animator)
        _parts.animator->StartRoutine(TakeRewardRoutine(args));
}

// The arguments are a copy, so they stay as they were at the claim even if the presenter records
// another spin while the routine is waiting.
Platform::Routines::Routine FortuneWheelDialogScene::TakeRewardRoutine(FortuneWheelTakeRewardArgs args) {
    if (_parts.claimButton)
        _parts.claimButton->Hide();
    using Type = FortuneWheelPrizeType;
    // A missing prize is treated as coins. The two hint types match neither branch below: their
    // counts are already stored, so they go straight to the fade-out.
    const auto type = args.Prize ? args.Prize->Type : Type::Coins;
    if (type == Type::Bottle || type == Type::Background) {
        ShowGift(args.Gift);
    } else if (type == Type::Coins) {
        // The text begins at the balance from before the spin, because the stored balance already
        // includes the prize. A prize of 60 on a balance of 100 counts from 100 to 160.
        if (_parts.balanceText)
            _parts.balanceText->SetText(LocalizationsExtentions::ToReadableNumber(args.StartBalance));
        // The balance fades in after a delay of half a second, while the coin animation below
        // starts without waiting for it.
        _parts.animator->StartRoutine(Fade(_parts.balanceGroup, 1, 0.5f, 0.5f));
        Platform::ObjectRef<Platform::Transform> start;
        if (_parts.wheel)
            start = &_parts.wheel->GetTransform();
        Platform::ObjectRef<Platform::Transform> end;
        if (_parts.balanceIcon)
            end = &_parts.balanceIcon->GetTransform();
        auto coins = CollectBalanceAnimation(_parts.balanceText, _parts.animator, _parts.content, start, end)
                         .Execute(args.StartBalance, args.EndBalance);
        co_yield std::move(coins);
        // Other listeners are told of the new balance only after the count on this dialog has
        // finished.
        if (_presenter)
            _presenter->OnCoinsTaking();
        _parts.animator->StartRoutine(Fade(_parts.balanceGroup, 0, 0.5f));
    }
    // Awaited, so the claim button is deactivated and the other buttons return only when the prize
    // has faded out.
    auto hide = Fade(_parts.rewardGroup, 0, 0.4f);
    co_yield std::move(hide);
    if (_parts.claimButton)
        _parts.claimButton->GetGameObject().SetActive(false);
    // This shows both spin buttons, which sit at the same spot, so the status refresh has to
    // follow: it picks the one that fits the counters. It also brings the spin just spent onto the
    // screen, as starting a spin doesn't refresh the status.
    SetButtonsShown(true);
    if (_presenter)
        _presenter->OnTimerOut();
}

namespace {

struct SectorColors {
    Platform::Color border, bottom, background;
};

// Builds one sector under the holder and returns its view. Sizes follow the radius, but the icons
// are fixed, so the wheel at 380 and the reward at 200 show them equally large.
std::shared_ptr<WheelSectorView> MakeSectorTemplate(Platform::GameObject& holder, float radius) {
    auto sector = Layout::Child(holder, "Sector", {0, 0}, {radius * 2, radius * 2});
    WheelSectorView::Parts parts;
    // The radial fill of a full disc gives the sector its share; it starts at the top and
    // runs clockwise, so the sector's middle sits half a share to the right of the top.
    auto mask = Layout::Child(*sector, "Fill", {0, 0}, {radius * 2, radius * 2});
    parts.fillMask = Layout::AddImage(*mask, "Sprites/Wheel/Disc");
    parts.fillMask->SetType(UI::ImageType::Filled);
    parts.fillMask->SetFillMethod(UI::FillMethod::Radial360);
    parts.fillMask->SetFillOrigin(UI::FillOrigin::RadialTop);
    parts.fillMask->SetFillClockwise(true);
    // Eight sectors take 45 degrees each; turning back by half of that, 22.5, centres the share on
    // the top, where the icons are placed. Another number of prizes needs another angle.
    mask->GetTransform().SetLocalEulerAngles({0, 0, 22.5f});
    // Mask and background are the same image, so tinting the background colours the filled share
    // itself.
    parts.background = parts.fillMask;
    auto border = Layout::Child(*sector, "Border", {0, 0}, {radius * 2, radius * 2});
    parts.border = Layout::AddImage(*border, "Sprites/Wheel/SectorBorder");
    auto bottom = Layout::Child(*sector, "BottomBorder", {0, 0}, {radius * 2, radius * 2});
    parts.bottomBorder = Layout::AddImage(*bottom, "Sprites/Wheel/SectorRim");

    // The icons sit at 62 percent of the radius: about 236 units out on the wheel and 124 on the
    // reward.
    auto icons = Layout::Child(*sector, "Icons", {0, radius * 0.62f}, {130, 130});
    auto icon = [&](const char* name, const char* sprite, Platform::Vector2 size = {110, 110}) {
        auto object = Layout::Child(*icons, name, {0, 0}, size);
        Layout::AddImage(*object, sprite);
        return Platform::ObjectRef<Platform::GameObject>(object.get());
    };
    parts.coinsIcon = Layout::Child(*icons, "Coins", {0, 0}, {120, 120}).get();
    // The three coin pictures are children of the Coins object, so that object must exist before
    // this lambda is called.
    auto coinsIn = [&](const char* name, const char* sprite) {
        auto object = Layout::Child(*parts.coinsIcon, name, {0, 10}, {110, 110});
        Layout::AddImage(*object, sprite);
        return Platform::ObjectRef<Platform::GameObject>(object.get());
    };
    parts.coinsIconMin = coinsIn("Min", "Sprites/Wheel/CoinsSmall");
    parts.coinsIconAverage = coinsIn("Average", "Sprites/Wheel/CoinsMedium");
    parts.coinsIconMax = coinsIn("Max", "Sprites/Wheel/CoinsLarge");
    parts.undoIcon = icon("Undo", "Sprites/Wheel/Undo");
    parts.bottleIcon = icon("Bottle", "Sprites/Wheel/Bottle");
    parts.backgroundIcon = icon("Background", "Sprites/Wheel/Background");
    parts.addBottleIcon = icon("AddBottle", "Sprites/Wheel/AddBottle");
    parts.countText = Layout::AddText(*Layout::Child(*icons, "Count", {0, -78}, {160, 56}), "", 44, Layout::Colors::Light);
    parts.oddBackgroundColor = {0.98f, 0.78f, 0.28f, 1};
    parts.evenBackgroundColor = {0.55f, 0.36f, 0.85f, 1};
    parts.oddBorderColor = {1, 0.93f, 0.70f, 1};
    parts.evenBorderColor = {0.80f, 0.70f, 1, 1};
    parts.oddBottomBorderColor = {0.85f, 0.55f, 0.15f, 1};
    parts.evenBottomBorderColor = {0.36f, 0.22f, 0.60f, 1};
    auto view = sector->AddComponent<WheelSectorView>();
    // The parts are moved out here, so every field has to be filled before this line.
    view->SetParts(std::move(parts));
    return view;
}

}  // namespace

// The objects created here are handed to the controller as parts; texts left empty are filled
// later by the status and timer methods.
void FortuneWheelDialogScene::Build(Platform::Scene) {
    constexpr float Radius = 380;
    auto dialog = Layout::Begin(Endpoint, {1000, 1600}, nullptr);
    Parts parts;
    Layout::Label(*dialog.window, "Title", "Lucky Wheel", 84, {0, 700}, {800, 120}, Layout::Colors::Light);
    parts.subtitleText = Layout::Label(*dialog.window, "Subtitle", "", 52, {0, 600}, {800, 80}, Layout::Colors::Light);
    parts.closeButton = Layout::MakeButton(*dialog.window, "CloseButton", {430, 720}, {110, 110}, Layout::Colors::Light,
                                           "", "Sprites/Dialogs/Close");

    // The frame is 60 units wider than the sectors, 820 against 760, which leaves a rim of 30 on
    // each side.
    auto wheelObject = Layout::Child(*dialog.window, "Wheel", {0, 90}, {Radius * 2 + 60, Radius * 2 + 60});
    Layout::AddImage(*wheelObject, "Sprites/Wheel/Frame");
    auto sectors = Layout::Child(*wheelObject, "Sectors", {0, 0}, {Radius * 2, Radius * 2});
    auto templates = Layout::Child(*dialog.root, "Templates", {0, 0}, {10, 10});
    // The inactive holder keeps the template itself off the screen; the wheel receives it in
    // SetParts together with the separate Sectors holder.
    templates->SetActive(false);
    auto sectorTemplate = MakeSectorTemplate(*templates, Radius);
    // Hub and pointer are siblings of Sectors, not children, so turning that holder leaves them
    // still.
    Layout::AddImage(*Layout::Child(*wheelObject, "Hub", {0, 0}, {150, 150}), "Sprites/Wheel/Hub");
    Layout::AddImage(*Layout::Child(*wheelObject, "Pointer", {0, Radius + 20}, {110, 130}), "Sprites/Wheel/Pointer");
    auto wheel = wheelObject->AddComponent<FortuneWheelView>();
    wheel->SetParts(FortuneWheelView::DefaultSettings(), sectorTemplate, sectors.get());
    parts.wheel = wheel.get();

    auto rewardObject = Layout::Child(*dialog.window, "Reward", {0, 90}, {500, 500});
    // The group covers the shafts and the sector, so both fade together, while only Content below
    // is scaled by SpinRoutine.
    parts.rewardGroup = rewardObject->AddComponent<UI::CanvasGroup>().get();
    Layout::AddImage(*Layout::Child(*rewardObject, "Shafts", {0, 0}, {700, 700}), "Sprites/LevelComplete/Shafts",
                     {1, 0.9f, 0.5f, 0.9f});
    auto rewardContent = Layout::Child(*rewardObject, "Content", {0, 0}, {500, 500});
    auto rewardSector = MakeSectorTemplate(*rewardContent, 200);
    // A fill of 1 shows the whole disc in place of a wheel share.
    rewardSector->GetParts().fillMask->SetFillAmount(1);
    rewardSector->SetIsOdd(true);
    parts.rewardSector = rewardSector.get();
    parts.rewardSectorContent = rewardContent.get();

    parts.freeSpinButton = Layout::MakeButton(*dialog.window, "FreeSpinButton", {0, -450}, {520, 160},
                                              Layout::Colors::Green, "Spin");
    // Same place and size as the free button; SetFortuneWheelStatus makes at most one of the two
    // visible.
    parts.adSpinButton = Layout::MakeButton(*dialog.window, "AdSpinButton", {0, -450}, {520, 160},
                                            Layout::Colors::Orange, "Spin");
    Layout::AddImage(*Layout::Child(parts.adSpinButton->GetGameObject(), "AdIcon", {-190, 0}, {80, 80}),
                     "Sprites/Dialogs/AdIcon");
    parts.claimButton = Layout::MakeButton(*dialog.window, "ClaimButton", {0, -450}, {520, 160}, Layout::Colors::Blue,
                                           "Claim");
    parts.timer = Layout::Child(*dialog.window, "Timer", {0, -600}, {600, 90}).get();
    parts.timerText = Layout::AddText(*parts.timer, "", 54, Layout::Colors::Light);
    parts.waitMessage = Layout::Child(*dialog.window, "WaitMessage", {0, -470}, {800, 120}).get();
    Layout::AddText(*parts.waitMessage, "Come back tomorrow for more spins", 48, Layout::Colors::Light)->SetWrapLines(true);

    // Two bursts of 40 pieces, one on each side of the centre. Looping and play on awake are off
    // because SpinRoutine fires them when the wheel stops.
    for (float x : {-300.0f, 300.0f}) {
        auto burst = Layout::Child(*dialog.window, "Confetti", {x, 200}, {10, 10});
        auto emitter = burst->AddComponent<UI::ParticleEmitter>();
        emitter->SetSprite(UI::Sprite::Load("Sprites/Wheel/Confetti"));
        emitter->SetBurst(40);
        emitter->SetLoop(false);
        emitter->SetPlayOnAwake(false);
        emitter->SetDuration(0.2f);
        emitter->SetStartLifetime(1.2f);
        emitter->SetStartSpeed(300, 700);
        emitter->SetSpreadAngle(360);
        emitter->SetGravity({0, -900});
        emitter->SetStartSize(26);
        emitter->SetStartColor({1, 0.85f, 0.3f, 1});
        emitter->SetStartColorRange({0.5f, 0.8f, 1, 1});
        parts.particles.emplace_back(emitter.get());
    }

    auto balance = Layout::MakeBalance(*dialog.root, {0, 860});
    parts.balanceGroup = balance.object->AddComponent<UI::CanvasGroup>().get();
    // Hidden until a coin prize is claimed; TakeRewardRoutine fades it in and out again.
    parts.balanceGroup->SetAlpha(0);
    parts.balanceText = balance.text;
    parts.balanceIcon = balance.icon.get();
    parts.content = Layout::Child(*dialog.root, "Content", {0, 0}, {10, 10}).get();
    parts.animator = dialog.root->AddComponent<View>().get();

    auto controller = dialog.root->AddComponent<FortuneWheelDialogScene>();
    // The controller gets its parts before Finish receives it, since OnCreateScene works on them.
    // The local parts are moved from and must not be used after this.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
