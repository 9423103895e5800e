/*
 * Turns each haptic request into one platform call of a fixed kind. The play methods differ only
 * in that kind; they read the stored switch and leave the check and the error handling to
 * PlayGuarded, so a new tap should go through it too.
 */
#include "Scripts/App/Services/VibrationService.h"

#include <exception>

#include "Platform/Core/Log.h"
#include "Platform/Haptics/Haptics.h"

namespace Korvashane::Tessaline::App::Services {
namespace {

// A vibration is feedback only: whatever goes wrong stays out of the caller's way.
void PlayGuarded(bool enabled, Platform::Haptics::HapticKind kind) {
    // Returning here keeps the platform's haptics untouched while the switch is off.
    if (!enabled)
        return;
    try {
        Platform::Haptics::Haptics::Play(kind);
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
}

}  // namespace

void VibrationService::SetIsVibrationEnabled(bool enabled) {
    // Written straight through to the settings; no second copy of the flag exists here that could
    // go stale.
    _vibrationServiceSettings.SetIsVibrationEnabled(enabled);
}

bool VibrationService::IsVibrationEnabled() const {
    return _vibrationServiceSettings.IsVibrationEnabled();
}

void VibrationService::PlaySelectionVibration() {
    PlayGuarded(IsVibrationEnabled(), Platform::Haptics::HapticKind::Selection);
}

void VibrationService::PlaySuccessVibration() {
    PlayGuarded(IsVibrationEnabled(), Platform::Haptics::HapticKind::Success);
}

void VibrationService::PlayLightVibration() {
    PlayGuarded(IsVibrationEnabled(), Platform::Haptics::HapticKind::LightTap);
}

void VibrationService::PlayHeavyVibration() {
    PlayGuarded(IsVibrationEnabled(), Platform::Haptics::HapticKind::HeavyTap);
}

}  // namespace Korvashane::Tessaline::App::Services
