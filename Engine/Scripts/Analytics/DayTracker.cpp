/*
 * Keeps the set of played days as stored text and derives retention figures from it. Track and
 * TrackByTicks copy the cached set, add day keys and write it back through SetDaysHistory, which
 * drops the cache; the next read parses the text again. The figures count whole days from the
 * earliest key, so day 0 is the first day played.
 */
#include "Engine/Scripts/Analytics/DayTracker.h"

#include <algorithm>
#include <limits>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/PlayerPrefsPlus.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Engine::Analytics {
namespace {

using Logging::KVLog;

// The last tick of 9999-12-31, the end of the calendar the keys count in.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

// Plain division rounds toward zero, which would put moments before year one in the wrong day: -1
// / 86400 gives 0, here -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    auto q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

bool IsDayKey(std::int64_t key) {
    return key >= 0 && key % DayTracker::SecondsPerDay == 0 && key <= MaxTicks / DayTracker::TicksPerSecond;
}

std::string HistoryText() {
    return Platform::Storage::PreferenceStore::Instance().GetString(DayTracker::PrefsKey_DaysHistory, "");
}

}  // namespace

std::int64_t DayTracker::SecondsSinceYearOne(std::chrono::system_clock::time_point dateTime) {
    auto unixSeconds = std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    return unixSeconds + UnixEpochSeconds;
}

std::int64_t DayTracker::DayKey(std::chrono::system_clock::time_point dateTime) {
    return FloorDiv(SecondsSinceYearOne(dateTime), SecondsPerDay) * SecondsPerDay;
}

const std::set<std::int64_t>& DayTracker::DaysHistory() {
    if (_historyCache) return *_historyCache;
    std::set<std::int64_t> days;
    auto text = HistoryText();
    for (auto piece : PlayerPrefsPlus::SplitPieces(text)) {
        auto key = PlayerPrefsPlus::ParseLong(piece);
        if (key && IsDayKey(*key)) {
            days.insert(*key);
        } else {
            KVLog::LogError("DayTracker: skipped a stored day that is not a day key: " + std::string(piece));
        }
    }
    _historyCache = std::move(days);
    return *_historyCache;
}

// Storing comes before the reset because days may be the cached set itself; references from
// DaysHistory are invalid afterwards.
void DayTracker::SetDaysHistory(const std::set<std::int64_t>& days) {
    PlayerPrefsPlus::SetLongArray(PrefsKey_DaysHistory, days);
    _historyCache.reset();
}

void DayTracker::Track(std::chrono::system_clock::time_point dateTime) {
    auto key = DayKey(dateTime);
    auto days = DaysHistory();
    days.insert(key);
    SetDaysHistory(days);
    KVLog::LogMessage("DayTracker: current day time " + std::to_string(key));
    KVLog::LogMessage("DayTracker: history " + HistoryText());
}

// The range check throws before SetDaysHistory is reached, so one bad value leaves the stored
// history unchanged.
void DayTracker::TrackByTicks(const std::optional<std::vector<std::int64_t>>& days) {
    if (!days) return;
    auto history = DaysHistory();
    for (auto ticks : *days) {
        if (ticks < 0 || ticks > MaxTicks)
            throw Platform::ArgumentOutOfRangeException(
                "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')");
        history.insert(ticks / TicksPerSecond / SecondsPerDay * SecondsPerDay);
    }
    SetDaysHistory(history);
    KVLog::LogMessage("DayTracker: history " + HistoryText());
}

// Counts 24-hour steps from the start of the first day: 129600 seconds after it gives 1. A clock
// set to before the first day gives 0.
std::int32_t DayTracker::GetCurrentNDay() {
    const auto& days = DaysHistory();
    if (days.empty()) return 0;
    auto first = *days.begin();
    auto now = SecondsSinceYearOne(Platform::Time::LocalNow());
    if (now <= first) return 0;
    auto whole = (now - first) / SecondsPerDay;
    return static_cast<std::int32_t>(std::min<std::int64_t>(whole, std::numeric_limits<std::int32_t>::max()));
}

// Day 0 is present even with no history, so the result is never empty. Keys for days 1, 2 and 4 of
// a month give 0, 1, 3.
std::vector<std::int32_t> DayTracker::GetNDayRetentions() {
    std::set<std::int32_t> numbers{0};
    const auto& days = DaysHistory();
    if (days.size() > 1) {
        auto first = *days.begin();
        for (auto key : days) numbers.insert(static_cast<std::int32_t>((key - first) / SecondsPerDay));
    }
    return std::vector<std::int32_t>(numbers.begin(), numbers.end());
}

// Length of the unbroken run ending at the last played day, counted backwards: 0, 1, 3, 4 gives 2,
// as the gap between 1 and 3 ends it. The guaranteed 0 entry keeps size() - 1 from wrapping.
std::int32_t DayTracker::GetSDayRetention() {
    auto numbers = GetNDayRetentions();
    std::int32_t streak = 1;
    for (auto i = numbers.size() - 1; i > 0; --i) {
        if (numbers[i] - numbers[i - 1] > 1) break;
        ++streak;
    }
    return streak;
}

std::int32_t DayTracker::GetRDayRetention() { return static_cast<std::int32_t>(GetNDayRetentions().size()) - 1; }

}  // namespace Korvashane::Engine::Analytics
