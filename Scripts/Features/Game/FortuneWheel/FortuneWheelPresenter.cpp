/*
 * Decides what a click on the wheel dialog does, draws the prize and credits it. Both ways into a
 * spin, the free one and the one after an ad, lower their counter and meet in Spin, which stores
 * the prize before the view animates it. What the claim needs is kept in _takeRewardArgs, so
 * claiming only shows and announces what is already stored.
 */
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelPresenter.h"

#include "Platform/Core/Random.h"
#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

using Type = FortuneWheelPrizeType;

// Each call makes new objects, and prizes are compared by identity, so the wheel and the draw must
// use the one set kept in _prizes.
std::vector<FortuneWheelPrizeRef> FortuneWheelPresenter::CreatePrizes() {
    return {
        std::make_shared<FortuneWheelPrize>(Type::Coins, 25, 0.3),
        std::make_shared<FortuneWheelPrize>(Type::AddBottleHint, 1, 0.005),
        std::make_shared<FortuneWheelPrize>(Type::Coins, 1000, 0.002),
        std::make_shared<FortuneWheelPrize>(Type::Bottle, 1, 0.005),
        std::make_shared<FortuneWheelPrize>(Type::Coins, 60, 0.36),
        std::make_shared<FortuneWheelPrize>(Type::Background, 1, 0.005),
        std::make_shared<FortuneWheelPrize>(Type::Coins, 40, 0.3),
        std::make_shared<FortuneWheelPrize>(Type::UndoHint, 5, 0.01),
    };
}

void FortuneWheelPresenter::OnCreateView() {
    _prizes = ProbabilisticCollection<FortuneWheelPrizeRef>::FromCollection(CreatePrizes());
    if (_view)
        _view->SetPrizes(_prizes->GetItems());
    RefreshStatus();
}

void FortuneWheelPresenter::RefreshStatus() {
    // The game screen runs the refill on this event, so the counts read next are current.
    _userDataGateway->NotifyFortuneWheelChanged();
    if (_view)
        _view->SetFortuneWheelStatus(_model->GetFortuneWheelFreeSpinCount(), _model->GetFortuneWheelAvailableSpinCount(),
                                     _model->GetNextFortuneWheelSpinCountUpdate());
}

void FortuneWheelPresenter::OnSpinButtonClick() {
    if (_model->GetFortuneWheelFreeSpinCount() > 0) {
        _userDataGateway->SetFortuneWheelFreeSpinCount(_userDataGateway->FortuneWheelFreeSpinCount() - 1);
        Spin();
        return;
    }
    if (_model->GetFortuneWheelAvailableSpinCount() <= 0)
        return;
    if (_view)
        _view->ShowAdForSpin();
}

void FortuneWheelPresenter::OnAdResultForSpin(bool success) {
    if (!success) {
        if (_view)
            _view->OpenMessageDialog(MessageViewModel::AdFail());
        return;
    }
    // Spent only now, so a failed ad costs no spin.
    _userDataGateway->SetFortuneWheelAvailableSpinCount(_userDataGateway->FortuneWheelAvailableSpinCount() - 1);
    Spin();
}

void FortuneWheelPresenter::Spin() {
    // Covers a spin made before OnCreateView has filled the prizes.
    if (!_prizes)
        _prizes = ProbabilisticCollection<FortuneWheelPrizeRef>::FromCollection(CreatePrizes());
    const auto prize = _prizes->GetItem(Platform::Random::Value());
    // The balance is read before and after ApplyPrize to get both ends of the count-up: 60 coins
    // on 100 give 100 and 160.
    const auto start = _userDataGateway->Balance();
    const auto gift = ApplyPrize(*prize);
    _takeRewardArgs = FortuneWheelTakeRewardArgs{start, _userDataGateway->Balance(), prize, gift};
    if (_view)
        _view->Spin(prize);
}

TakeGiftResult FortuneWheelPresenter::ApplyPrize(const FortuneWheelPrize& prize) {
    // Coins and hints return this as a filler; the claim reads the gift only for bottles and
    // backgrounds.
    TakeGiftResult gift(GiftType::Background, std::nullopt, 0);
    switch (prize.Type) {
        case Type::Coins:
            _userDataGateway->SetBalance(RewardRules::CheckedAdd(_userDataGateway->Balance(), prize.Count));
            return gift;
        case Type::UndoHint:
            _userDataGateway->SetUndoHintsCount(RewardRules::CheckedAdd(_userDataGateway->UndoHintsCount(), prize.Count));
            return gift;
        case Type::AddBottleHint:
            _userDataGateway->SetFreeAddBottleHintsCount(
                RewardRules::CheckedAdd(_userDataGateway->FreeAddBottleHintsCount(), prize.Count));
            return gift;
        case Type::Bottle:
        case Type::Background: break;
    }
    // Only the two item types get here; the others have returned above.
    const bool bottle = prize.Type == Type::Bottle;
    gift = _takeGiftUseCase->Execute(bottle ? GiftRequestType::OnlyBottles : GiftRequestType::OnlyBackgrounds);
    if (gift.GiftType() != GiftType::Balance)
        return gift;
    // Nothing of the kind was left to win: the rule paid its coins, and the claim shows one of
    // the (owned) items of the kind.
    const auto kind = bottle ? CatalogItemType::Bottle : CatalogItemType::Background;
    std::vector<CatalogItem> ofKind;
    for (auto& item : _catalogItemsRepository->GetCatalogItems())
        if (item.ItemType() == kind)
            ofKind.push_back(std::move(item));
    // The result is relabelled as an item so the claim opens the gift dialog. The coins are still
    // counted in the end balance, which Spin reads after this returns.
    return TakeGiftResult(bottle ? GiftType::Bottle : GiftType::Background, RewardRules::Draw(ofKind), 1);
}

void FortuneWheelPresenter::OnClaimButtonClick() {
    // Hints were stored when the spin began but are announced at the claim, after the wheel has
    // shown them.
    _userDataGateway->NotifyHintsChanged();
    // Does nothing before the first spin, when there is no result to show.
    if (_view && _takeRewardArgs)
        _view->ShowTakeReward(*_takeRewardArgs);
}

void FortuneWheelPresenter::OnCloseButtonClick() {
    if (_view)
        _view->Close();
}

}  // namespace Korvashane::Tessaline::Features::Game
