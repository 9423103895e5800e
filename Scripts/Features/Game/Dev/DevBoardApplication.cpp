/*
 * Makes the sound and vibration services when the application is created; until then both getters
 * answer null.
 */
#include "Scripts/Features/Game/Dev/DevBoardApplication.h"

#include "Scripts/App/Services/AudioService.h"
#include "Scripts/App/Services/VibrationService.h"

namespace Korvashane::Tessaline::Features::Game {

void DevBoardApplication::OnCreate() {
    _audioService = App::Services::AudioService::Create();
    _vibrationService = std::make_shared<App::Services::VibrationService>();
}

}  // namespace Korvashane::Tessaline::Features::Game
