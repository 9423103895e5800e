/*
 * Reads and writes one boolean preference, which reads as false until it is set.
 */
#include "Scripts/App/Ads/AdsSettings.h"

#include "Engine/Scripts/PlayerPrefsPlus.h"
#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Tessaline::App::Ads {

bool AdsSettings::IsAdTestModeEnabled() const {
    return Korvashane::Engine::PlayerPrefsPlus::GetBool(IsAdTestModeEnabledKey, false);
}

void AdsSettings::SetIsAdTestModeEnabled(bool enabled) {
    Korvashane::Engine::PlayerPrefsPlus::SetBool(IsAdTestModeEnabledKey, enabled);
}

// Tells a missing key from a stored false, which IsAdTestModeEnabled reports alike.
bool AdsSettings::HasAdTestModePreferences() const {
    return Platform::Storage::PreferenceStore::Instance().HasKey(IsAdTestModeEnabledKey);
}

}  // namespace Korvashane::Tessaline::App::Ads
