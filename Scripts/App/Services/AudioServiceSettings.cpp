/*
 * Maps the sounds switch to one key of the preference store.
 */
#include "Scripts/App/Services/AudioServiceSettings.h"

#include "Engine/Scripts/PlayerPrefsPlus.h"

namespace Korvashane::Tessaline::App::Services {

bool AudioServiceSettings::IsSoundsEnabled() const {
    // Sounds count as on until a value was stored for the key.
    return Korvashane::Engine::PlayerPrefsPlus::GetBool(IsSoundsEnabledKey, true);
}

void AudioServiceSettings::SetIsSoundsEnabled(bool enabled) {
    Korvashane::Engine::PlayerPrefsPlus::SetBool(IsSoundsEnabledKey, enabled);
}

}  // namespace Korvashane::Tessaline::App::Services
