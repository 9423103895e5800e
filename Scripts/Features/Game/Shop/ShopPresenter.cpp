/*
 * Turns clicks and ad results into changes of the user data, then pushes the stored values to the
 * view. The page-dependent refreshes read _activePage, so it has to be set before they run. Calls
 * to the view are skipped while none is attached, but purchases and ad rewards are still stored.
 */
#include "Scripts/Features/Game/Shop/ShopPresenter.h"

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Rewards/LocalClock.h"
#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

// With None, SetPage returns at once because that is already the starting page: the balance and
// the ad reward are shown, but no cards until a tab is clicked.
void ShopPresenter::OnCreateView(ShopPage shop) {
    SetPage(shop);
    RefreshAdReward();
}

// Going from a real page back to None would end in the exception of RefreshPurchaseAvailability,
// after _activePage has already changed.
void ShopPresenter::SetPage(ShopPage page) {
    if (page == _activePage)
        return;
    _activePage = page;
    if (_view)
        _view->SetActivePage(page);
    RefreshCards();
    RefreshActiveCard();
    RefreshPurchaseAvailability();
}

void ShopPresenter::RefreshCards() {
    auto items = _randomShopModel->GetShopItems(ToCatalogItemType(_activePage));
    if (_view)
        _view->SetShopItems(items);
}

void ShopPresenter::RefreshActiveCard() {
    const auto kind = ToCatalogItemType(_activePage);
    std::string id;
    if (kind == CatalogItemType::Bottle)
        id = _userDataGateway->ActiveBottleStyleId();
    else if (kind == CatalogItemType::Background)
        id = _userDataGateway->ActiveBackgroundStyleId();
    if (_view)
        _view->SetActiveShopItem(id, kind);
}

// Throws for None even without a view, so callers must have a page open or check for one first.
void ShopPresenter::RefreshPurchaseAvailability() {
    if (_activePage != ShopPage::Bottle && _activePage != ShopPage::Background)
        throw Platform::NotImplementedException("ShopPage " + std::to_string(static_cast<int>(_activePage)) +
                                                " is not supported!");
    const auto price = _activePage == ShopPage::Background ? _randomShopModel->GetBackgroundPrice()
                                                           : _randomShopModel->GetBottlePrice();
    const auto balance = _userDataGateway->Balance();
    if (!_view)
        return;
    _view->SetPurchasePrice(price);
    _view->SetBalance(balance);
    // A balance equal to the price is enough, the same limit as in PurchaseRandomItem.
    _view->SetOpenRandomAvailable(balance >= price);
}

void ShopPresenter::RefreshAdReward() {
    if (!_view)
        return;
    _view->SetBalance(_userDataGateway->Balance());
    // Must come before SetAdRewardAvailableFrom, since ShopScene only stores the amount here and
    // draws it in that call.
    _view->SetAdReward(AdCoinsReward);
    _view->SetAdRewardAvailableFrom(_userDataGateway->NextAdRewardAvailable());
}

void ShopPresenter::OnOpenRandomButtonClick() {
    // The page is checked before anything is bought: a shop showing no page sells nothing.
    if (_activePage != ShopPage::Bottle && _activePage != ShopPage::Background)
        return;
    auto result = _randomShopModel->PurchaseRandomItem(ToCatalogItemType(_activePage));
    if (!result)
        return;
    // A purchase changes ownership, price and balance, so the whole page is refreshed before the
    // result is shown over it.
    RefreshCards();
    RefreshActiveCard();
    RefreshPurchaseAvailability();
    // A result without a catalog item is not reported, but it is still shown.
    if (_gameAnalyticsService && result->CatalogItem())
        _gameAnalyticsService->TrackShopBuy(ToString(result->CatalogItem()->ItemType()),
                                            result->CatalogItem()->ItemId());
    if (_view)
        _view->ShowOpenRandomResult(*result);
}

void ShopPresenter::OnShopItemClick(const ShopItem& shopItem) {
    if (!shopItem.IsOwned())
        return;
    const auto& item = shopItem.CatalogItem();
    if (item.ItemType() == CatalogItemType::Bottle)
        _userDataGateway->SetActiveBottleStyleId(item.ItemId());
    else if (item.ItemType() == CatalogItemType::Background)
        _userDataGateway->SetActiveBackgroundStyleId(item.ItemId());
    else
        return;
    // Only the mark moves; ownership and price stay the same, so the other refreshes are not
    // needed.
    RefreshActiveCard();
}

// The stored time is checked again here rather than relying on the button's look. Coins are not
// given until the ad reports back through OnAdCoinsRewardResult.
void ShopPresenter::OnAdRewardButtonClick() {
    if (!LocalClock::IsBefore(_userDataGateway->NextAdRewardAvailable()) && _view)
        _view->ShowCoinsAdReward();
}

void ShopPresenter::OnAdCoinsRewardResult(bool success) {
    // A failed ad leaves the next reward time as it was, so the player can try again without the
    // delay.
    if (!success) {
        if (_view)
            _view->OpenMessageDialog(MessageViewModel::AdFail());
        return;
    }
    const auto start = _userDataGateway->Balance();
    const auto end = RewardRules::CheckedAdd(start, AdCoinsReward);
    _userDataGateway->SetBalance(end);
    _userDataGateway->SetNextAdRewardAvailable(LocalClock::NowSeconds() + AdCoinsRewardDelay);
    _userDataGateway->NotifyBalanceChanged();
    RefreshAdReward();
    // More coins can make the purchase affordable; the page check keeps a shop without a page from
    // throwing.
    if (_activePage == ShopPage::Bottle || _activePage == ShopPage::Background)
        RefreshPurchaseAvailability();
    if (!_view)
        return;
    // The refreshes above have already shown the new balance. The label goes back to the old one
    // so that the animation can count up, from 120 to 370 for example, while 370 is already
    // stored.
    _view->SetBalance(start);
    _view->ShowCoinsAnimation(start, end);
}

void ShopPresenter::OnCloseButtonClick() {
    if (_view)
        _view->Close();
}

}  // namespace Korvashane::Tessaline::Features::Game
