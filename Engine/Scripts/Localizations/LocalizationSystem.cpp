/*
 * Keeps one shared LocalizationSystem and resolves string ids through the table that is currently
 * active. SetLocalization picks that table from a freshly obtained StringsStore, drops the cached
 * texts and then raises the change signal; SetLanguage does the same after storing the choice.
 * GetString reads only the active table and the cache, so its answers change only when
 * SetLocalization has run.
 */
#include "Engine/Scripts/Localizations/LocalizationSystem.h"

#include <fmt/format.h>

#include "Engine/Scripts/Localizations/StringsStore.h"
#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Engine::Localizations {

std::mutex LocalizationSystem::_syncRoot;
std::atomic<std::shared_ptr<LocalizationSystem>> LocalizationSystem::_instance;

std::shared_ptr<LocalizationSystem> LocalizationSystem::Instance() {
    if (auto instance = _instance.load()) return instance;
    std::lock_guard lock(_syncRoot);
    // Checked again under the lock, because another thread may have created the instance between
    // the first load and the locking.
    if (auto instance = _instance.load()) return instance;
    auto instance = std::make_shared<LocalizationSystem>();
    _instance.store(instance);
    instance->SetLocalization(instance->_preferencesManager.CurrentLanguage());
    return instance;
}

void LocalizationSystem::Destroy() { _instance.store(nullptr); }

void LocalizationSystem::SetLanguage(std::int32_t language) {
    _preferencesManager.SetCurrentLanguage(language);
    SetLocalization(language);
}

void LocalizationSystem::SetLocalization(std::int32_t language) {
    std::shared_ptr<const Localization> chosen;
    if (const auto store = StringsStore::Instance()) {
        for (const auto& table : store->Localizations()) {
            // The first table with the language wins; a later duplicate is never reached.
            if (static_cast<std::int32_t>(table->Language) == language) {
                chosen = table;
                break;
            }
        }
        if (!chosen) chosen = store->Default();
        if (!chosen)
            Logging::KVLog::LogError(fmt::format(
                "LocalizationSystem: no table for language {} and no default table; texts show their ids",
                language));
    }
    _localization = std::move(chosen);
    // The cached texts come from the previous table. They must be gone before the signal is
    // raised, since receivers ask for their texts again from inside Emit.
    _stringsCache.clear();
    _onLocalizationChanged.Emit();
}

std::optional<std::string> LocalizationSystem::GetString(StringId stringId) {
    const auto key = static_cast<std::int32_t>(stringId);
    // An absent or empty cached text is no hit, so such an id is searched for again on each call.
    if (const auto cached = _stringsCache.find(key);
        cached != _stringsCache.end() && cached->second && !cached->second->empty())
        return cached->second;
    std::optional<std::string> text;
    if (!_localization) {
        text = std::to_string(key);
    } else {
        for (const auto& entry : _localization->Strings) {
            if (entry.Id == stringId) {
                text = entry.Value;
                break;
            }
        }
    }
    _stringsCache[key] = text;
    return text;
}

}  // namespace Korvashane::Engine::Localizations
