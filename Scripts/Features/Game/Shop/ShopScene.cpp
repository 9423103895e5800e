/*
 * Builds the shop dialog's object tree, wires it to a ShopPresenter and draws what the presenter
 * sends. Build creates the objects and hands them over as Parts; OnCreateScene later creates the
 * model, presenter and card adapter and connects the buttons. From then on clicks go to the
 * presenter, which answers through the IShopView setters. A routine on the animator part keeps the
 * ad countdown running, and OnExitScene detaches the presenter.
 */
#include "Scripts/Features/Game/Shop/ShopScene.h"

#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/Features/Game/Rewards/LocalClock.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/Rewards/CollectBalanceAnimation.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Scripts/Features/Game/Shop/RandomShopModel.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Scripts/Features/Game/Widgets/LedView.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;
namespace UI = Platform::UI;

bool ShopScene::OpenScene(ShopPage startPage) {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<ShopScene>()
                                                  .SetSceneArgs(std::make_shared<OpenSceneArgs>(startPage))
                                                  .Create());
}

// Registered under the same Endpoint that GetSceneAttributes returns, so the two names must stay
// equal.
void ShopScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &ShopScene::Build);
}

void ShopScene::OnCreateScene() {
    // One gateway and one catalog are shared by the gift use case, the model and the presenter, so
    // a purchase and the refresh after it work on the same objects.
    auto userData = std::make_shared<UserDataGateway>();
    auto catalog = std::make_shared<CatalogItemsRepository>();
    auto gifts = std::make_shared<TakeGiftUseCase>(userData, catalog);
    auto model = std::make_shared<RandomShopModel>(catalog, userData, gifts);
    auto app = App();
    // Without an app the presenter gets a null analytics service, which it accepts.
    _presenter = std::make_unique<ShopPresenter>(userData, model, app ? app->GetGameAnalyticsService() : nullptr);
    // Created before the presenter is started, because OnCreateView sends the cards and the active
    // item at once, and both setters drop their data when there is no adapter.
    if (_parts.cardsContainer)
        _cardsAdapter = std::make_unique<ShopCardsAdapter>(_parts.cardTemplate, *_parts.cardsContainer);
    // The view must be attached before OnCreateView, or the first values would be skipped.
    _presenter->AttachView(this);
    _presenter->OnCreateView(Args()->Get<ShopPage>("", ShopPage::None));

    auto bind = [this](ButtonView* button, void (ShopPresenter::*action)()) {
        // The listeners use _presenter through the scene. OnExitScene detaches the presenter
        // without deleting it, so a late click still finds an object.
        if (button)
            button->OnClickListener = [this, action](ButtonView&) { ((*_presenter).*action)(); };
    };
    bind(_parts.closeButton.Get(), &ShopPresenter::OnCloseButtonClick);
    bind(_parts.bottleTab.Get(), &ShopPresenter::OnBottleTabButtonClick);
    bind(_parts.backgroundTab.Get(), &ShopPresenter::OnBackgroundTabButtonClick);
    bind(_parts.openRandomButton.Get(), &ShopPresenter::OnOpenRandomButtonClick);
    bind(_parts.adRewardButton.Get(), &ShopPresenter::OnAdRewardButtonClick);
    if (_cardsAdapter)
        _cardsAdapter->OnItemClickListener = [this](const ShopItem& item) { _presenter->OnShopItemClick(item); };
    // The presenter has already drawn the ad button once by now, so the routine only has to keep
    // it up to date.
    if (_parts.animator)
        _parts.animator->StartRoutine(RefreshEverySecond());
}

// From here on the presenter skips its view calls. An ad result that still reaches it is credited
// to the stored balance without being drawn.
void ShopScene::OnExitScene() {
    if (_presenter)
        _presenter->DetachView();
}

void ShopScene::SetBalance(std::int32_t balance) {
    if (_parts.balanceText)
        _parts.balanceText->SetText(LocalizationsExtentions::ToReadableNumber(balance));
}

void ShopScene::SetPurchasePrice(std::int32_t price) {
    if (_parts.priceText)
        _parts.priceText->SetText(LocalizationsExtentions::ToReadableNumber(price));
}

// None leaves both tabs unselected.
void ShopScene::SetActivePage(ShopPage shopPage) {
    if (_parts.bottleTab)
        _parts.bottleTab->SetSelected(shopPage == ShopPage::Bottle);
    if (_parts.backgroundTab)
        _parts.backgroundTab->SetSelected(shopPage == ShopPage::Background);
}

void ShopScene::SetActiveShopItem(const std::string& itemId, CatalogItemType itemType) {
    if (_cardsAdapter)
        _cardsAdapter->SetActiveShopItem(itemId, itemType);
}

void ShopScene::SetShopItems(const std::vector<ShopItem>& shopItems) {
    if (_cardsAdapter)
        _cardsAdapter->SetData(shopItems);
}

// Draws at once instead of waiting for the next tick, so a claimed reward turns into the countdown
// immediately.
void ShopScene::SetAdRewardAvailableFrom(std::chrono::sys_seconds availableDate) {
    _adRewardAvailableFrom = availableDate;
    RefreshAdRewardButton();
}

// 299 seconds give 299 / 60 = 4 and 299 % 60 = 59, so "04:59". Negative times give "00:00", and
// minutes are not wrapped into hours: 3600 seconds give "60:00".
std::string ShopScene::FormatTimeLeft(std::chrono::seconds left) {
    const auto total = std::max<std::int64_t>(0, left.count());
    auto two = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return two(total / 60) + ":" + two(total % 60);
}

void ShopScene::RefreshAdRewardButton() {
    // Available from the stored moment on. A default time, as before the presenter's first call,
    // lies at the epoch and so counts as passed.
    const bool available = !LocalClock::IsBefore(_adRewardAvailableFrom);
    if (_parts.adRewardText) {
        _parts.adRewardText->GetGameObject().SetActive(available);
        _parts.adRewardText->SetText("+" + std::to_string(_adReward));
    }
    // The reward and the timer take turns, as exactly one of them is active for a given value of
    // available.
    if (_parts.adTimerText) {
        _parts.adTimerText->GetGameObject().SetActive(!available);
        if (!available)
            _parts.adTimerText->SetText(FormatTimeLeft(LocalClock::Until(_adRewardAvailableFrom)));
    }
    // Every second the texts are refreshed, but the button only fades when its state changes,
    // so a shop left open does not redraw for nothing.
    if (_parts.adRewardButton && _adRewardShownAvailable != available) {
        _adRewardShownAvailable = available;
        _parts.adRewardButton->SetSelected(available);
        _parts.adRewardButton->SetInteractable(available);
    }
}

Platform::Routines::Routine ShopScene::RefreshEverySecond() {
    for (;;) {
        // Waits first, then refreshes, in real time so that a changed game speed does not alter
        // the countdown's pace. The loop has no end of its own and runs as long as the routine is
        // kept going.
        co_yield Platform::Routines::WaitForSecondsRealtime{1};
        RefreshAdRewardButton();
    }
}

// The claim dialog only presents the result: the item was granted and paid for before this call,
// so the closing callback has nothing to do.
void ShopScene::ShowOpenRandomResult(const TakeGiftResult& takeGiftResult) {
    GiftClaimDialogScene::OpenScene(takeGiftResult, true, [] {});
}

void ShopScene::ShowCoinsAdReward() {
    // The outcome goes back to the presenter, which alone decides about coins and delay; the scene
    // writes no user data itself.
    _rewardedAdRequests.Show(App(), AdPlacement, [this](bool success) {
        if (_presenter)
            _presenter->OnAdCoinsRewardResult(success);
    });
}

// Purely visual, so missing parts just skip it: the new balance was stored before the presenter
// called this.
void ShopScene::ShowCoinsAnimation(std::int32_t startBalance, std::int32_t resultBalance) {
    if (!_parts.animator || !_parts.adRewardText || !_parts.balanceIcon)
        return;
    CollectBalanceAnimation animation(_parts.balanceText, _parts.animator, _parts.content,
                                      &_parts.adRewardText->GetTransform(), &_parts.balanceIcon->GetTransform());
    _parts.animator->StartRoutine(animation.Execute(startBalance, resultBalance));
}

// The indicator lights up together with the button, so it signals that the price can be paid.
void ShopScene::SetOpenRandomAvailable(bool available) {
    if (_parts.openRandomButton)
        _parts.openRandomButton->SetInteractable(available);
    if (_parts.openRandomIndicator)
        _parts.openRandomIndicator->SetActive(available);
}

void ShopScene::OpenMessageDialog(const MessageViewModel& viewModel) {
    MessageDialogScene::OpenScene(this, viewModel);
}

namespace {

// Both tabs are 420 wide and placed at -220 and 220, which is 440 apart and leaves a gap of 20
// between them.
std::shared_ptr<SelectableButtonView> MakeTab(Platform::GameObject& parent, const char* name, float x,
                                              const std::string& caption) {
    auto parts = Layout::MakeButtonParts(parent, name, {x, 0}, {420, 130}, Layout::Colors::Light, "",
                                         "Sprites/Shop/Tab", 50);
    auto text = Layout::AddText(*Layout::Child(*parts.object, "Caption", {0, 4}, {400, 120}), caption, 52);
    auto tab = parts.object->AddComponent<SelectableButtonView>();
    tab->SetParts(parts.button, parts.group);
    SelectableButtonView::Look look;
    look.background = parts.object->GetComponent<UI::Image>().get();
    look.text = text.get();
    look.activeColor = Layout::Colors::Blue;
    look.idleColor = {0.86f, 0.86f, 0.92f, 1};
    look.textColor = Layout::Colors::Text;
    look.textActiveColor = Layout::Colors::Light;
    tab->SetLook(look);
    // Starts unselected, with the look already set; SetActivePage selects the right tab once a
    // page opens.
    tab->SetSelected(false);
    return tab;
}

// Creates the card that ShopCardsAdapter takes as its template. The owned content, the hidden face
// and the active marks are separate children, so SetState can switch each of them on its own.
std::shared_ptr<ShopCardView> MakeCardTemplate(Platform::GameObject& holder) {
    auto card = Layout::MakeButtonParts(holder, "Card", {0, 0}, {200, 250}, Layout::Colors::Light, "",
                                        "Sprites/Shop/Card", 40);
    ShopCardView::Parts parts;
    auto owned = Layout::Child(*card.object, "Owned", {0, 0}, {200, 250});
    // Both previews sit under Owned, so hiding that object hides them together, while SetPreview
    // chooses which one shows. Their images get a path only when an item is bound.
    auto bottle = Layout::Child(*owned, "BottlePreview", {0, 0}, {150, 220});
    parts.bottlePreview = Layout::AddImage(*bottle, "");
    parts.bottlePreview->SetPreserveAspect(true);
    auto background = Layout::Child(*owned, "BackgroundPreview", {0, 0}, {176, 226});
    parts.backgroundPreview = Layout::AddImage(*background, "");
    parts.ownedContent = owned.get();
    auto hidden = Layout::Child(*card.object, "Hidden", {0, 0}, {200, 250});
    Layout::AddImage(*hidden, "Sprites/Shop/CardHidden");
    parts.hiddenIndicator = hidden.get();
    // 12 units larger than the card in both directions, so that the frame shows around its edge.
    auto frame = Layout::Child(*card.object, "ActiveFrame", {0, 0}, {212, 262});
    Layout::AddImage(*frame, "Sprites/Shop/ActiveFrame", {0.33f, 0.80f, 0.42f, 1});
    auto mark = Layout::Child(*card.object, "ActiveMark", {70, -95}, {64, 64});
    Layout::AddImage(*mark, "Sprites/Shop/ActiveMark");
    // Both marks follow the Active state together; a further mark only needs adding to this list.
    parts.activeIndicators = {frame.get(), mark.get()};
    auto view = card.object->AddComponent<ShopCardView>();
    view->SetParts(card.button, card.group);
    view->SetCardParts(std::move(parts));
    return view;
}

}  // namespace

// Creates the objects only. The texts set here are first values that the presenter's calls
// replace.
void ShopScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {1000, 1640});
    Parts parts;
    Layout::Label(*dialog.window, "Title", "Shop", 80, {0, 720}, {600, 120});
    parts.closeButton = Layout::MakeButton(*dialog.window, "CloseButton", {420, 730}, {110, 110}, Layout::Colors::Light,
                                           "", "Sprites/Dialogs/Close");
    auto tabs = Layout::Child(*dialog.window, "Tabs", {0, 570}, {900, 130});
    parts.bottleTab = MakeTab(*tabs, "BottleTab", -220, "Bottles").get();
    parts.backgroundTab = MakeTab(*tabs, "BackgroundTab", 220, "Themes").get();

    auto cards = Layout::Child(*dialog.window, "Cards", {0, 100}, {900, 790});
    auto grid = cards->AddComponent<UI::GridLayoutGroup>();
    grid->SetCellSize({200, 250});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(UI::GridConstraint::FixedColumnCount);
    // Four columns need 4 * 200 + 3 * 20 = 860 of the 900 width, and three rows need 3 * 250 + 2 *
    // 20 = 790, exactly the height. Twelve cards fit; change cell size, spacing and container
    // together.
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(UI::TextAnchor::UpperCenter);
    parts.cardsContainer = cards.get();
    auto templates = Layout::Child(*dialog.root, "Templates", {0, 0}, {10, 10});
    // The holder is inactive so that the template itself is not shown.
    templates->SetActive(false);
    parts.cardTemplate = MakeCardTemplate(*templates);

    auto open = Layout::MakeButtonParts(*dialog.window, "OpenRandomButton", {0, -430}, {600, 170},
                                        Layout::Colors::Orange, "", "Sprites/UI/Button", 54);
    Layout::AddText(*Layout::Child(*open.object, "Caption", {0, 30}, {560, 80}), "Open random", 54, Layout::Colors::Light);
    Layout::AddImage(*Layout::Child(*open.object, "CoinIcon", {-60, -38}, {60, 60}), "Sprites/Coins/Coin");
    parts.priceText = Layout::AddText(*Layout::Child(*open.object, "Price", {40, -36}, {200, 70}), "400", 48,
                                      Layout::Colors::Light);
    auto led = Layout::Child(*open.object, "Led", {260, 60}, {56, 56});
    auto ledLight = Layout::Child(*led, "Light", {0, 0}, {56, 56});
    Layout::AddImage(*ledLight, "Sprites/UI/Led", {1, 0.95f, 0.5f, 1});
    led->AddComponent<LedView>()->SetParts(0.5f, ledLight.get());
    // The whole led object is the indicator, so switching it off hides the light inside it as
    // well.
    parts.openRandomIndicator = led.get();
    auto openView = open.object->AddComponent<ButtonView>();
    openView->SetParts(open.button, open.group);
    parts.openRandomButton = openView.get();

    auto ad = Layout::MakeButtonParts(*dialog.window, "AdRewardButton", {0, -640}, {480, 140}, Layout::Colors::Blue, "",
                                      "Sprites/UI/Button", 50);
    Layout::AddImage(*Layout::Child(*ad.object, "AdIcon", {-170, 0}, {76, 76}), "Sprites/Dialogs/AdIcon");
    parts.adRewardText = Layout::AddText(*Layout::Child(*ad.object, "Reward", {40, 4}, {300, 110}), "+250", 56,
                                         Layout::Colors::Light);
    // Placed exactly over the reward text, which works because RefreshAdRewardButton shows only
    // one of the two.
    parts.adTimerText = Layout::AddText(*Layout::Child(*ad.object, "Timer", {40, 4}, {300, 110}), "05:00", 56,
                                        Layout::Colors::Light);
    auto adView = ad.object->AddComponent<SelectableButtonView>();
    adView->SetParts(ad.button, ad.group);
    // No text is set in this look: the two labels are handled by RefreshAdRewardButton, and only
    // the background changes colour.
    SelectableButtonView::Look adLook;
    adLook.background = ad.object->GetComponent<UI::Image>().get();
    adLook.activeColor = Layout::Colors::Blue;
    adLook.idleColor = Layout::Colors::Grey;
    adView->SetLook(adLook);
    parts.adRewardButton = adView.get();

    auto balance = Layout::MakeBalance(*dialog.root, {0, 870});
    parts.balanceText = balance.text;
    parts.balanceIcon = balance.icon.get();
    parts.content = Layout::Child(*dialog.root, "Content", {0, 0}, {10, 10}).get();
    // A plain View that serves as the host for both routines, the countdown and the coin
    // animation.
    parts.animator = dialog.root->AddComponent<View>().get();

    auto controller = dialog.root->AddComponent<ShopScene>();
    // The parts must be in place before OnCreateScene runs, since it reads them to create the
    // adapter and bind the buttons. The local parts are moved from here and must not be used
    // afterwards.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
