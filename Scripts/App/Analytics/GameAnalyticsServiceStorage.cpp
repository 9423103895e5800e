/*
 * Keeps the analytics records in the preferences: days and names already sent, the first open
 * time, and one counter per custom event. Sets and lists go through PlayerPrefsPlus and are
 * replaced as a whole on each write. Counters use PreferenceStore directly, under a key built from
 * the event name, and are saved after each increase. Reading a missing entry gives an empty
 * collection or 0.
 */
#include "Scripts/App/Analytics/GameAnalyticsServiceStorage.h"

#include "Engine/Scripts/PlayerPrefsPlus.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Tessaline::App::Analytics {

using Korvashane::Engine::PlayerPrefsPlus;

namespace {

// A missing entry counts as an empty set, so on a first run no day is regarded as sent.
std::set<std::int32_t> ReadSet(const char* key) {
    return PlayerPrefsPlus::GetIntSet(key).value_or(std::set<std::int32_t>{});
}

// Replaces the stored list, so callers must pass the full set and not just the new days. The set's
// order makes the stored list ascending and free of duplicates.
void WriteSet(const char* key, const std::set<std::int32_t>& days) {
    PlayerPrefsPlus::SetIntArray(key, std::vector<std::int32_t>(days.begin(), days.end()));
}

}  // namespace

std::string GameAnalyticsServiceStorage::PrefsKeys::CustomEvent(const std::string& name) {
    std::string lower = name;
    // Lowers ASCII letters only and does not depend on the locale; other bytes stay as they are.
    // "Shop_Buy" and "shop_buy" therefore share one counter.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The prefix is part of the stored key. Changing it would leave existing counts behind and
    // start again from 0.
    return "kv-c-d-r-custom-event-" + lower;
}

std::set<std::int32_t> GameAnalyticsServiceStorage::LoggedNDays() const {
    return ReadSet(PrefsKeys::LoggedNDays);
}
void GameAnalyticsServiceStorage::SetLoggedNDays(const std::set<std::int32_t>& days) {
    WriteSet(PrefsKeys::LoggedNDays, days);
}
std::set<std::int32_t> GameAnalyticsServiceStorage::LoggedRDays() const {
    return ReadSet(PrefsKeys::LoggedRDays);
}
void GameAnalyticsServiceStorage::SetLoggedRDays(const std::set<std::int32_t>& days) {
    WriteSet(PrefsKeys::LoggedRDays, days);
}
std::set<std::int32_t> GameAnalyticsServiceStorage::LoggedSDays() const {
    return ReadSet(PrefsKeys::LoggedSDays);
}
void GameAnalyticsServiceStorage::SetLoggedSDays(const std::set<std::int32_t>& days) {
    WriteSet(PrefsKeys::LoggedSDays, days);
}

std::vector<std::string> GameAnalyticsServiceStorage::LoggedOnce() const {
    return PlayerPrefsPlus::GetStringList(PrefsKeys::LoggedOnce).value_or(std::vector<std::string>{});
}
void GameAnalyticsServiceStorage::SetLoggedOnce(const std::vector<std::string>& names) {
    PlayerPrefsPlus::SetArray(PrefsKeys::LoggedOnce, names);
}

std::int64_t GameAnalyticsServiceStorage::AppFirstOpenTime() const {
    // The default 0 stands for a time that has not been stored.
    return PlayerPrefsPlus::GetLong(PrefsKeys::AppFirstOpenTime, 0);
}
void GameAnalyticsServiceStorage::SetAppFirstOpenTime(std::int64_t value) {
    PlayerPrefsPlus::SetLong(PrefsKeys::AppFirstOpenTime, value);
}

void GameAnalyticsServiceStorage::AccumulateCustomEvent(const std::string& name) {
    auto& store = Platform::Storage::PreferenceStore::Instance();
    auto key = PrefsKeys::CustomEvent(name);
    std::int32_t counter = store.GetInt(key, 0);
    // Checked before the addition, which would overflow. The throw leaves the stored count as it
    // was.
    if (counter == INT32_MAX)
        throw Platform::ArgumentOutOfRangeException("The counter of " + key + " is at the top of its range.");
    store.SetInt(key, counter + 1);
    // Saved at once, so that the increase does not wait for some later save.
    store.Save();
}

std::int32_t GameAnalyticsServiceStorage::GetCustomEventsCounter(const std::string& name) const {
    // Uses the same key function as the increase; both must keep doing so, or the count read would
    // not be the one raised.
    return Platform::Storage::PreferenceStore::Instance().GetInt(PrefsKeys::CustomEvent(name), 0);
}

}  // namespace Korvashane::Tessaline::App::Analytics
