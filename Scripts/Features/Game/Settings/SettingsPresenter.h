#pragma once
// The sound and vibration switches, the two ways into the shop, and, in development builds
// only, two hidden gestures: pressing a switch ToggleBalanceClickCount (sound) or
// ToggleAdTestModeClickCount (vibration) times within one opening grants coins or flips the
// ads test mode.
#include <cstdint>
#include <memory>

#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Services/IAudioService.h"
#include "Scripts/App/Services/IVibrationService.h"
#include "Scripts/Features/Game/Settings/ISettingsView.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class SettingsPresenter : public ISettingsPresenter {
public:
    static constexpr std::int32_t ToggleAdTestModeClickCount = 10;
    static constexpr std::int32_t ToggleBalanceClickCount = 10;
    static constexpr std::int32_t DeveloperBalanceGift = 50000;

    // Any service may be absent (a build without it): its switch then shows off and does nothing.
    SettingsPresenter(std::shared_ptr<App::Ads::IAdsGateway> adsGateway, std::shared_ptr<IUserDataGateway> userDataGateway,
                      std::shared_ptr<App::Services::IAudioService> audioService,
                      std::shared_ptr<App::Services::IVibrationService> vibrationService)
        : _adsGateway(std::move(adsGateway)),
          _userDataGateway(std::move(userDataGateway)),
          _audioService(std::move(audioService)),
          _vibrationService(std::move(vibrationService)) {}

    void AttachView(ISettingsView* settingsView) override { _view = settingsView; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView() override;
    void OnVibrationButtonClick() override;
    void OnSoundsButtonClick() override;
    void OnBottleButtonClick() override { OpenShop(ShopPage::Bottle); }
    void OnBackgroundButtonClick() override { OpenShop(ShopPage::Background); }
    void OnCloseButtonClick() override {
        if (_view)
            _view->Close();
    }

private:
    void OpenShop(ShopPage page);

    ISettingsView* _view = nullptr;
    std::int32_t _vibrationClicks = 0;
    std::int32_t _soundClicks = 0;
    std::shared_ptr<App::Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<App::Services::IAudioService> _audioService;
    std::shared_ptr<App::Services::IVibrationService> _vibrationService;
};

}  // namespace Korvashane::Tessaline::Features::Game
