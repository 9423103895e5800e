#pragma once
// The chosen interface language, one integer entry of the preference store.
#include <cstdint>

namespace Korvashane::Engine::Localizations {

class LocalizationPreferencesManager {
public:
    static constexpr const char* _currentLanguagePrefsKey = "kv-c-l-lm-language";

    // The stored system-language code, or the device's language when none is stored.
    std::int32_t CurrentLanguage() const;
    // Stored in memory; the preference store writes it with its next save.
    void SetCurrentLanguage(std::int32_t language);
};

}  // namespace Korvashane::Engine::Localizations
