/*
 * Reads and writes the player's balance, counters, style choices and timestamps as preference
 * entries, with no copy held here. The public methods pass a key from PrefsKeys to a few private
 * helpers, which choose the stored form: a number, a text, or seconds written as text. SetInt and
 * SetString save the store right after the change, while style collections go through
 * PlayerPrefsPlus as lists. The two active style setters raise their own event. For hints, the
 * fortune wheel and the balance, the caller writes first and then calls the matching Notify
 * method.
 */
#include "Scripts/Features/Game/User/UserDataGateway.h"

#include <fmt/format.h>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/PlayerPrefsPlus.h"
#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Tessaline::Features::Game {

using Engine::PlayerPrefsPlus;
using Engine::Logging::KVLog;
using Platform::Storage::PreferenceStore;

namespace {
// Inclusive upper end of what GetTimestamp accepts: this very second still reads back,
// 253402300800 does not.
constexpr std::int64_t MaxTimestamp = 253402300799LL;  // 9999-12-31 23:59:59
}

// The default is handed to the store for this read only; nothing is written here, so an unset
// entry keeps following the default in the getter.
std::int32_t UserDataGateway::GetInt(const char* key, std::int32_t defaultValue) {
    return PreferenceStore::Instance().GetInt(key, defaultValue);
}

// Each call saves on its own. A caller that sets two values in a row saves twice, and after the
// first save the store holds the new first value beside the old second one.
void UserDataGateway::SetInt(const char* key, std::int32_t value) {
    auto& store = PreferenceStore::Instance();
    store.SetInt(key, value);
    store.Save();
}

// Text counterpart of SetInt. SetTimestamp goes through it too, so timestamps are saved in the
// same step.
void UserDataGateway::SetString(const char* key, const std::string& value) {
    auto& store = PreferenceStore::Instance();
    store.SetString(key, value);
    store.Save();
}

std::chrono::sys_seconds UserDataGateway::GetTimestamp(const char* key) {
    // This is MinDate's own count, -62135596800. An absent key therefore parses, passes the
    // inclusive lower bound below and gives MinDate without logging an error.
    const auto defaultText = std::to_string(MinDate.time_since_epoch().count());
    const auto text = PreferenceStore::Instance().GetString(key, defaultText);
    const auto seconds = PlayerPrefsPlus::ParseLong(text);
    // The test for a failed parse must stay first, since the two comparisons read the parsed
    // value. The range check also keeps out numbers that parse well but lie outside the calendar
    // range, such as -62135596801, one second before MinDate.
    if (!seconds || *seconds < MinDate.time_since_epoch().count() || *seconds > MaxTimestamp) {
        KVLog::LogError(fmt::format("Stored timestamp '{}' is not a date; it reads as the minimum date", key));
        return MinDate;
    }
    return std::chrono::sys_seconds(std::chrono::seconds(*seconds));
}

// Written as text because the count does not fit the 32-bit entries: MinDate alone is far below
// -2147483648. The text is the plain number of seconds since 1970, so one minute after the epoch
// is stored as "60", the form GetTimestamp parses.
void UserDataGateway::SetTimestamp(const char* key, std::chrono::sys_seconds value) {
    SetString(key, std::to_string(value.time_since_epoch().count()));
}

// A missing list becomes an empty one, so the result holds at least the default id. With Bottle_03
// and Bottle_07 stored, the bottle list reads Bottle_03, Bottle_07, Bottle_01.
std::vector<std::string> UserDataGateway::GetCollected(const char* key, const char* defaultId) {
    auto list = PlayerPrefsPlus::GetStringList(key).value_or(std::vector<std::string>{});
    // Added to the returned copy only. The stored list does not change, and the default comes last
    // whatever was collected.
    list.emplace_back(defaultId);
    return list;
}

void UserDataGateway::Collect(const char* key, const std::string& id) {
    // The check runs before Append, so a refused id leaves the stored list as it was. The caller
    // gets no result back; the warning is the only sign.
    if (id.find('|') != std::string::npos) {
        KVLog::LogWarning(fmt::format("Style id refused, it holds the list separator: '{}'", id));
        return;
    }
    PlayerPrefsPlus::Append(key, id);
}

void UserDataGateway::CollectBottleStyleId(const std::string& bottleStyleId) {
    Collect(PrefsKeys::CollectedBottlesStylesIds, bottleStyleId);
}
void UserDataGateway::CollectBackgroundStyleId(const std::string& backgroundStyleId) {
    Collect(PrefsKeys::CollectedBackgroundsStylesIds, backgroundStyleId);
}
std::vector<std::string> UserDataGateway::CollectedBottlesStylesIds() {
    return GetCollected(PrefsKeys::CollectedBottlesStylesIds, DefaultBottleStyleId);
}
std::vector<std::string> UserDataGateway::CollectedBackgroundsStylesIds() {
    return GetCollected(PrefsKeys::CollectedBackgroundsStylesIds, DefaultBackgroundStyleId);
}

void UserDataGateway::SetPurchasedBottlesCount(std::int32_t value) { SetInt(PrefsKeys::PurchasedBottlesCount, value); }
std::int32_t UserDataGateway::PurchasedBottlesCount() { return GetInt(PrefsKeys::PurchasedBottlesCount, 0); }
void UserDataGateway::SetPurchasedBackgroundsCount(std::int32_t value) {
    SetInt(PrefsKeys::PurchasedBackgroundsCount, value);
}
std::int32_t UserDataGateway::PurchasedBackgroundsCount() { return GetInt(PrefsKeys::PurchasedBackgroundsCount, 0); }

// The event goes out after the save, so a listener that calls ActiveBottleStyleId while handling
// it already reads the new id. It is raised on every call, even when the id is the one already
// active.
void UserDataGateway::SetActiveBottleStyleId(const std::string& value) {
    SetString(PrefsKeys::ActiveBottleStyleId, value);
    EventsChannel::NotifyActiveBottleStyleIdChanged(value);
}
std::string UserDataGateway::ActiveBottleStyleId() {
    auto id = PreferenceStore::Instance().GetString(PrefsKeys::ActiveBottleStyleId, DefaultBottleStyleId);
    // The store's default does not replace an entry that exists but is empty; this does, so the
    // caller gets a usable id in both cases.
    return id.empty() ? std::string(DefaultBottleStyleId) : id;
}
// Keeps the same order as the bottle setter: save first, then notify.
void UserDataGateway::SetActiveBackgroundStyleId(const std::string& value) {
    SetString(PrefsKeys::ActiveBackgroundStyleId, value);
    EventsChannel::NotifyActiveBackgroundStyleIdChanged(value);
}
std::string UserDataGateway::ActiveBackgroundStyleId() {
    auto id = PreferenceStore::Instance().GetString(PrefsKeys::ActiveBackgroundStyleId, DefaultBackgroundStyleId);
    // An empty stored id falls back to Background_01, as for bottles.
    return id.empty() ? std::string(DefaultBackgroundStyleId) : id;
}

void UserDataGateway::SetBalance(std::int32_t value) { SetInt(PrefsKeys::Balance, value); }
std::int32_t UserDataGateway::Balance() { return GetInt(PrefsKeys::Balance, 0); }
void UserDataGateway::SetFortuneWheelFreeSpinCount(std::int32_t value) {
    SetInt(PrefsKeys::FortuneWheelFreeSpinCount, value);
}
std::int32_t UserDataGateway::FortuneWheelFreeSpinCount() { return GetInt(PrefsKeys::FortuneWheelFreeSpinCount, 0); }
void UserDataGateway::SetFortuneWheelAvailableSpinCount(std::int32_t value) {
    SetInt(PrefsKeys::FortuneWheelAvailableSpinCount, value);
}
std::int32_t UserDataGateway::FortuneWheelAvailableSpinCount() {
    return GetInt(PrefsKeys::FortuneWheelAvailableSpinCount, 0);
}
void UserDataGateway::SetNextFortuneWheelSpinCountUpdate(std::chrono::sys_seconds value) {
    SetTimestamp(PrefsKeys::NextFortuneWheelSpinCountUpdate, value);
}
std::chrono::sys_seconds UserDataGateway::NextFortuneWheelSpinCountUpdate() {
    return GetTimestamp(PrefsKeys::NextFortuneWheelSpinCountUpdate);
}
void UserDataGateway::SetNextAdRewardAvailable(std::chrono::sys_seconds value) {
    SetTimestamp(PrefsKeys::NextAdRewardAvailable, value);
}
std::chrono::sys_seconds UserDataGateway::NextAdRewardAvailable() {
    return GetTimestamp(PrefsKeys::NextAdRewardAvailable);
}
void UserDataGateway::SetGiftFillPercent(std::int32_t value) { SetInt(PrefsKeys::GiftFillPercent, value); }
std::int32_t UserDataGateway::GiftFillPercent() { return GetInt(PrefsKeys::GiftFillPercent, 0); }
void UserDataGateway::SetOpenedChestsCounter(std::int32_t value) { SetInt(PrefsKeys::OpenedChestsCounter, value); }
std::int32_t UserDataGateway::OpenedChestsCounter() { return GetInt(PrefsKeys::OpenedChestsCounter, 0); }
void UserDataGateway::SetTakenGiftsCounter(std::int32_t value) { SetInt(PrefsKeys::TakenGifsCounter, value); }
std::int32_t UserDataGateway::TakenGiftsCounter() { return GetInt(PrefsKeys::TakenGifsCounter, 0); }
void UserDataGateway::SetLastCompletedLevelIndex(std::int32_t value) {
    SetInt(PrefsKeys::LastCompletedLevelIndex, value);
}
// The default is -1 rather than 0, because 0 is itself an index and would look like a completed
// first level.
std::int32_t UserDataGateway::LastCompletedLevelIndex() { return GetInt(PrefsKeys::LastCompletedLevelIndex, -1); }
void UserDataGateway::SetLastCompletedLevelIndexOnStoreReview(std::int32_t value) {
    SetInt(PrefsKeys::LastCompletedLevelIndexOnStoreReview, value);
}
std::int32_t UserDataGateway::LastCompletedLevelIndexOnStoreReview() {
    return GetInt(PrefsKeys::LastCompletedLevelIndexOnStoreReview, -1);
}
void UserDataGateway::SetAdRewardCompletedLevelsCount(std::int32_t value) {
    SetInt(PrefsKeys::AdRewardCompletedLevelsCount, value);
}
std::int32_t UserDataGateway::AdRewardCompletedLevelsCount() {
    return GetInt(PrefsKeys::AdRewardCompletedLevelsCount, 0);
}
void UserDataGateway::SetFreeAddBottleHintsCount(std::int32_t value) {
    SetInt(PrefsKeys::FreeAddBottleHintsCount, value);
}
// The 2 is a reading, not a stored grant. To use up one hint on a fresh profile the caller must
// write the remaining total, 1, and not a difference.
std::int32_t UserDataGateway::FreeAddBottleHintsCount() { return GetInt(PrefsKeys::FreeAddBottleHintsCount, 2); }
void UserDataGateway::SetFreeLightbulbHintsCount(std::int32_t value) {
    SetInt(PrefsKeys::FreeLightbulbHintsCount, value);
}
std::int32_t UserDataGateway::FreeLightbulbHintsCount() { return GetInt(PrefsKeys::FreeLightbulbHintsCount, 2); }
void UserDataGateway::SetUndoHintsCount(std::int32_t value) { SetInt(PrefsKeys::UndoHintsCount, value); }
std::int32_t UserDataGateway::UndoHintsCount() { return GetInt(PrefsKeys::UndoHintsCount, 6); }
// The flag is stored as a number, 1 or 0. The getter compares with 1 exactly, so any other stored
// number reads as false.
void UserDataGateway::SetIsUserRatedApp(bool value) { SetInt(PrefsKeys::IsUserRatedApp, value ? 1 : 0); }
bool UserDataGateway::IsUserRatedApp() { return GetInt(PrefsKeys::IsUserRatedApp, 0) == 1; }

void UserDataGateway::NotifyHintsChanged() { EventsChannel::NotifyHintsChanged(); }
void UserDataGateway::NotifyFortuneWheelChanged() { EventsChannel::NotifyFortuneWheelChanged(); }
// The amount is read back from the store at the time of the call, so SetBalance must come first:
// after SetBalance(50) the listeners receive 50.
void UserDataGateway::NotifyBalanceChanged() { EventsChannel::NotifyBalanceChanged(Balance()); }

}  // namespace Korvashane::Tessaline::Features::Game
