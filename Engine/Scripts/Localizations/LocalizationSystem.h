#pragma once
// The active interface language and its string table, process-wide. Created on first use with
// the stored (or the device's) language. Only the creation is locked; everything else belongs
// to the main thread.
//
// Without usable tables (the resource missing or holding no table for the language and no
// default) the failure is logged as an error, no table is active and every text falls back to
// its id's decimal text, so screens still show something and the game goes on.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Scripts/Localizations/Localization.h"
#include "Engine/Scripts/Localizations/LocalizationPreferencesManager.h"
#include "Engine/Scripts/Localizations/StringId.h"
#include "Platform/Core/Signal.h"

namespace Korvashane::Engine::Localizations {

class LocalizationSystem {
public:
    static std::shared_ptr<LocalizationSystem> Instance();
    // Forgets the instance; the next Instance() makes a new one. The old instance and its
    // receivers are left as they are.
    static void Destroy();

    std::optional<std::string> GetString(StringId stringId);
    // Stores the choice, then makes its table active.
    void SetLanguage(std::int32_t language);
    void SetLanguage(SystemLanguage language) { SetLanguage(static_cast<std::int32_t>(language)); }
    // Makes the table of `language` active without storing the choice.
    void SetLocalization(std::int32_t language);
    void SetLocalization(SystemLanguage language) { SetLocalization(static_cast<std::int32_t>(language)); }

    // Absent when no table could be made active.
    const std::shared_ptr<const Localization>& ActiveLocalization() const { return _localization; }
    const LocalizationPreferencesManager& PreferencesManager() const { return _preferencesManager; }

    // Raised after every SetLocalization, also when the table did not change.
    Platform::Signal<>& OnLocalizationChanged() { return _onLocalizationChanged; }

    LocalizationSystem() = default;

private:
    static std::mutex _syncRoot;
    static std::atomic<std::shared_ptr<LocalizationSystem>> _instance;

    std::unordered_map<std::int32_t, std::optional<std::string>> _stringsCache;
    LocalizationPreferencesManager _preferencesManager;
    std::shared_ptr<const Localization> _localization;
    Platform::Signal<> _onLocalizationChanged;
};

}  // namespace Korvashane::Engine::Localizations
