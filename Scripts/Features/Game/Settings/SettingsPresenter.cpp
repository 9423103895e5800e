/*
 * Turns presses in the settings into service changes and view updates. A switch flips its service
 * and then reads the value back, so the view shows what the service reports. Press counters drive
 * the additional development actions, and opening the shop also closes the dialog.
 */
#include "Scripts/Features/Game/Settings/SettingsPresenter.h"

#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

void SettingsPresenter::OnCreateView() {
    if (!_view)
        return;
    _view->SetVibrationEnabled(_vibrationService && _vibrationService->IsVibrationEnabled());
    _view->SetSoundsEnabled(_audioService && _audioService->IsSoundsEnabled());
}

void SettingsPresenter::OnSoundsButtonClick() {
    if (_audioService) {
        _audioService->SetIsSoundsEnabled(!_audioService->IsSoundsEnabled());
        if (_view)
            _view->SetSoundsEnabled(_audioService->IsSoundsEnabled());
    }
    // Counted even without an audio service. The development action comes at 10, 20, 30 presses,
    // and as ten flips are an even number, the sound setting is then back where it started.
    ++_soundClicks;
#ifdef TESSALINE_DEVELOPMENT
    if (_soundClicks % ToggleBalanceClickCount == 0) {
        _userDataGateway->SetBalance(RewardRules::CheckedAdd(_userDataGateway->Balance(), DeveloperBalanceGift));
        _userDataGateway->NotifyBalanceChanged();
        _userDataGateway->NotifyFortuneWheelChanged();
    }
#endif
}

void SettingsPresenter::OnVibrationButtonClick() {
    if (_vibrationService) {
        _vibrationService->SetIsVibrationEnabled(!_vibrationService->IsVibrationEnabled());
        if (_view)
            _view->SetVibrationEnabled(_vibrationService->IsVibrationEnabled());
    }
    ++_vibrationClicks;
#ifdef TESSALINE_DEVELOPMENT
    if (_vibrationClicks % ToggleAdTestModeClickCount == 0 && _adsGateway) {
        const bool testMode = !_adsGateway->IsTestModeEnabled();
        _adsGateway->SetTestModeEnabled(testMode);
        if (_view)
            _view->ShowToast(std::string("AD test mode:") + (testMode ? "True" : "False"));
        _userDataGateway->NotifyFortuneWheelChanged();
    }
#endif
}

void SettingsPresenter::OpenShop(ShopPage page) {
    if (!_view)
        return;
    _view->OpenShop(page);
    // Comes last, because leaving the scene detaches the view and sets _view to null.
    _view->Close();
}

}  // namespace Korvashane::Tessaline::Features::Game
