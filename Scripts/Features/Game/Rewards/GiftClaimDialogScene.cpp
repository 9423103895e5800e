/*
 * Shows a reward that is already stored and, for coins, replays the gain on screen. OpenScene
 * packs the gift, the balance position and the claim listener into the arguments; Build lays out
 * the widgets and hands them to the controller as parts. OnCreateScene must run first, because it
 * creates the data gateway and sets the starting texts and images that OnEnteredScene then
 * animates. Nothing here changes the balance: it is only read, and the amount subtracted for
 * display. Continue calls the listener and closes the dialog.
 */
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"

#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Rewards/CollectBalanceAnimation.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Scripts/Ui/UIExtentions.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool GiftClaimDialogScene::OpenScene(const TakeGiftResult& takeGiftResult, bool isBalanceViewInUpperPosition,
                                     std::function<void()> onClaimListener) {
    auto args = std::make_shared<OpenSceneArgs>(takeGiftResult, isBalanceViewInUpperPosition);
    // Stored before the scene is opened, so the listener is in place whenever the dialog looks for
    // it.
    args->OnClaimListener = std::move(onClaimListener);
    return SceneManager::Instance().OpenScene(
        OpenSceneParams::CreateDialogParams<GiftClaimDialogScene>().SetSceneArgs(args).Create());
}

void GiftClaimDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &GiftClaimDialogScene::Build);
}

TakeGiftResult GiftClaimDialogScene::Gift() {
    return Args()->Get<TakeGiftResult>("", TakeGiftResult());
}

void GiftClaimDialogScene::OnCreateScene() {
    // Setup runs once; a repeated call would put the counter text back to the balance before the
    // gift.
    if (_isSetUp)
        return;
    _isSetUp = true;
    _userDataGateway = std::make_shared<UserDataGateway>();
    if (_parts.continueButton)
        _parts.continueButton->OnClickListener = [this](ButtonView&) { OnContinue(); };
    const bool upper = Args()->Get<bool>(IsBalanceViewInUpperPositionKeyName, false);
    const auto& anchor = upper ? _parts.upperAnchor : _parts.lowerAnchor;
    // Only the position is copied from the anchor; the balance view keeps its parent.
    if (_parts.balanceView && anchor)
        _parts.balanceView->GetTransform().SetPosition(anchor->GetTransform().Position());

    const auto gift = Gift();
    const auto balance = _userDataGateway->Balance();
    // Only a coin gift shifts the shown balance: with 250 stored and a gift of 50 the text starts
    // at 200, while a bottle or background shows 250.
    const bool coins = gift.GiftType() == GiftType::Balance;
    // The rule has already added the coins: the text starts from the balance before them.
    const auto shown = coins ? static_cast<std::int64_t>(balance) - gift.Amount() : balance;
    if (_parts.balanceText)
        _parts.balanceText->SetText(LocalizationsExtentions::ToReadableNumber(shown));

    switch (gift.GiftType()) {
        case GiftType::Balance:
            if (_parts.rewardText)
                _parts.rewardText->SetText("+" + std::to_string(gift.Amount()));
            if (_parts.rewardCoinIcon)
                _parts.rewardCoinIcon->SetActive(true);
            Ui::UIExtentions::SetImageResource(_parts.giftImage.Get(), "Misc/Coins");
            break;
        case GiftType::Bottle:
        case GiftType::Background:
            if (_parts.rewardText)
                _parts.rewardText->SetText(gift.GiftType() == GiftType::Bottle ? "A new Flask" : "A new Theme");
            if (_parts.rewardCoinIcon)
                _parts.rewardCoinIcon->SetActive(false);
            // Without a catalog item the image is left as Build made it.
            if (gift.CatalogItem())
                Ui::UIExtentions::SetImageResource(_parts.giftImage.Get(), gift.CatalogItem()->PreviewPath());
            break;
    }
}

void GiftClaimDialogScene::OnEnteredScene() {
    const auto gift = Gift();
    // Other gifts have nothing to fly. The icons are checked here because their transforms are
    // dereferenced below, while a missing balance text is tolerated by the counter itself.
    if (gift.GiftType() != GiftType::Balance || !_parts.animator || !_parts.rewardCoinIcon || !_parts.balanceIcon)
        return;
    const auto balance = _userDataGateway->Balance();
    CollectBalanceAnimation animation(_parts.balanceText, _parts.animator, _parts.content,
                                      &_parts.rewardCoinIcon->GetTransform(), &_parts.balanceIcon->GetTransform());
    // Subtracts in 64 bits and stops at the lowest 32-bit value, so a large gift cannot wrap the
    // start around to a positive number. With 250 stored and a gift of 50 the counter runs from
    // 200 to 250.
    const auto start = static_cast<std::int32_t>(std::max<std::int64_t>(INT32_MIN, static_cast<std::int64_t>(balance) - gift.Amount()));
    // The animation object is a local that ends with this method; the routine carries its own
    // copies of the references.
    _parts.animator->StartRoutine(animation.Execute(start, balance));
}

void GiftClaimDialogScene::OnContinue() {
    // The listener is a field of OpenSceneArgs and not a bundle entry, so the concrete type is
    // needed. With other arguments the button just closes the dialog.
    auto args = std::dynamic_pointer_cast<OpenSceneArgs>(Args());
    if (args && args->OnClaimListener)
        args->OnClaimListener();
    CloseScene();
}

void GiftClaimDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {900, 1060});
    Parts parts;
    Layout::Label(*dialog.window, "Title", "You got a gift!", 70, {0, 430}, {800, 110});
    auto glow = Layout::Child(*dialog.window, "Glow", {0, 140}, {620, 620});
    Layout::AddImage(*glow, "Sprites/LevelComplete/Shafts", {1, 0.93f, 0.55f, 0.8f});
    auto giftImage = Layout::Child(*dialog.window, "GiftImage", {0, 140}, {440, 440});
    // Only a placeholder for now; OnCreateScene chooses the picture from the gift type.
    parts.giftImage = Layout::AddImage(*giftImage, "");
    parts.giftImage->SetPreserveAspect(true);
    auto reward = Layout::Child(*dialog.window, "Reward", {0, -170}, {600, 110});
    parts.rewardText = Layout::AddText(*Layout::Child(*reward, "Text", {40, 0}, {460, 110}), "", 64);
    auto coinIcon = Layout::Child(*reward, "CoinIcon", {-170, 0}, {96, 96});
    Layout::AddImage(*coinIcon, "Sprites/Coins/Coin");
    parts.rewardCoinIcon = coinIcon.get();
    parts.continueButton = Layout::MakeButton(*dialog.window, "ContinueButton", {0, -380}, {480, 150},
                                              Layout::Colors::Green, "Continue");

    // The two anchors are bare position markers; the balance starts at the lower one's place, and
    // OnCreateScene moves it to the chosen anchor.
    auto upper = Layout::Child(*dialog.root, "UpperAnchor", {0, 820}, {10, 10});
    auto lower = Layout::Child(*dialog.root, "LowerAnchor", {0, -700}, {10, 10});
    auto balance = Layout::MakeBalance(*dialog.root, {0, -700});
    parts.balanceView = balance.object.get();
    parts.balanceIcon = balance.icon.get();
    parts.balanceText = balance.text;
    parts.upperAnchor = upper.get();
    parts.lowerAnchor = lower.get();
    auto content = Layout::Child(*dialog.root, "Content", {0, 0}, {10, 10});
    parts.content = content.get();
    // This view runs the coin and counter routines, and the flying sprites are placed under the
    // content object.
    parts.animator = dialog.root->AddComponent<View>();

    auto controller = dialog.root->AddComponent<GiftClaimDialogScene>();
    // The parts must be set before OnCreateScene runs, since it skips whatever is missing and does
    // not set up a second time.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
