#pragma once
// The game's application object as the views and scenes see it: the getters of the game's
// long-lived services. Reached by converting KvApplication::Instance().
#include <memory>

#include "Engine/Scripts/IKvApplication.h"
#include "Scripts/App/Services/IAudioService.h"
#include "Scripts/App/Services/IVibrationService.h"

namespace Korvashane::Tessaline::App {

class ITessalineApplication : public Korvashane::Engine::IKvApplication {
public:
    ~ITessalineApplication() override = default;
    // The one service made when the application object was created.
    virtual std::shared_ptr<Services::IAudioService> GetAudioService() = 0;
    virtual std::shared_ptr<Services::IVibrationService> GetVibrationService() = 0;
};

}  // namespace Korvashane::Tessaline::App
