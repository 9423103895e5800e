/*
 * Maps the vibration switch to one key of the preference store.
 */
#include "Scripts/App/Services/VibrationServiceSettings.h"

#include "Engine/Scripts/PlayerPrefsPlus.h"

namespace Korvashane::Tessaline::App::Services {

// Vibration counts as on until a value was stored for the key.
bool VibrationServiceSettings::IsVibrationEnabled() const {
    return Korvashane::Engine::PlayerPrefsPlus::GetBool(IsVibrationEnabledKey, true);
}

void VibrationServiceSettings::SetIsVibrationEnabled(bool enabled) {
    Korvashane::Engine::PlayerPrefsPlus::SetBool(IsVibrationEnabledKey, enabled);
}

}  // namespace Korvashane::Tessaline::App::Services
