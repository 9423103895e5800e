#pragma once
// The application object of the development board scene: the sound and vibration services
// the views reach through App().
#include <memory>

#include "Scripts/App/ITessalineApplication.h"

namespace Korvashane::Tessaline::Features::Game {

class DevBoardApplication : public App::ITessalineApplication {
public:
    void OnCreate() override;
    void OnDestroy() override {}
    std::shared_ptr<App::Services::IAudioService> GetAudioService() override { return _audioService; }
    std::shared_ptr<App::Services::IVibrationService> GetVibrationService() override {
        return _vibrationService;
    }

private:
    std::shared_ptr<App::Services::IAudioService> _audioService;
    std::shared_ptr<App::Services::IVibrationService> _vibrationService;
};

}  // namespace Korvashane::Tessaline::Features::Game
