/*
 * Keeps the chosen language as an integer under one preference key, with the device language as
 * the fallback.
 */
#include "Engine/Scripts/Localizations/LocalizationPreferencesManager.h"

#include "Engine/Scripts/Localizations/SystemLanguage.h"
#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Engine::Localizations {

std::int32_t LocalizationPreferencesManager::CurrentLanguage() const {
    auto& prefs = Platform::Storage::PreferenceStore::Instance();
    // The fallback is not stored, so the device language is asked for again on each read until
    // SetCurrentLanguage writes the key.
    if (!prefs.HasKey(_currentLanguagePrefsKey))
        return static_cast<std::int32_t>(SystemLanguages::DeviceLanguage());
    return prefs.GetInt(_currentLanguagePrefsKey);
}

void LocalizationPreferencesManager::SetCurrentLanguage(std::int32_t language) {
    Platform::Storage::PreferenceStore::Instance().SetInt(_currentLanguagePrefsKey, language);
}

}  // namespace Korvashane::Engine::Localizations
