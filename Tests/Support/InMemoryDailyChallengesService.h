/*
 * Keeps daily results in one date-ordered map and derives month summaries, month lists and single
 * results from it at each call, so a change made by Put or by a save shows in the next read. The
 * reads that take a data source go through Read first, which notes the source and decides whether
 * the call fails; a failure comes back inside the task, not as a throw. The source has no effect
 * on the data returned. Nothing here locks, so calls must not overlap across threads.
 */
#pragma once
// A daily-challenges service in memory, for screens tested without the backend: the months run
// from the player's first recorded month (or the current one) to the current UTC month, a day
// stored at 100 keeps its result, every read is recorded with its data source, and a read of a
// chosen data source can be made to fail. Reads complete at once.
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Time.h"
#include "Vesk/Vesk.Core/Entities/CatalogItem.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace TestSupport {

class InMemoryDailyChallengesService
    : public Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService {
public:
    using Date = std::chrono::sys_seconds;
    using DataSource = Korvashane::Vesk::Core::Entities::DataSource;

    struct Day {
        std::int32_t progress = 0;
        std::string save;
    };

    // Stores a day as the game would, without the game.
    void Put(Date day, std::int32_t progress, std::string save = {}) {
        // Replaces the whole entry: unlike a save, it can take a day from 100 back to 40, and
        // leaving out `save` clears the stored game.
        _days[DayOf(day)] = {progress, std::move(save)};
    }
    // The reward of a month (1 to 12); the same item for all when none is set.
    void SetReward(std::int32_t monthId, Korvashane::Vesk::Core::Entities::CatalogItem item) {
        // Keyed by the month number alone, so a reward set for 3 serves March of every year.
        _rewards[monthId] = item;
    }
    // Holds one source at a time; a second call replaces the first.
    void FailReads(DataSource source) { _failing = source; }
    void StopFailing() { _failing.reset(); }

    // Reads that were made to fail are listed too.
    std::vector<DataSource> reads;
    std::vector<Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs> saved;
    bool throwOnSave = false;

    void SaveDailyChallengeResult(
        const Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs& args) override {
        // Thrown before anything is written, so a failed save leaves `saved` and the days
        // unchanged.
        if (throwOnSave)
            throw std::runtime_error("the database is gone");
        saved.push_back(args);
        auto& day = _days[DayOf(args.Day())];
        // With 60 stored, a save of 40 gives 40; with 100 stored it stays 100, though the game
        // save below is still replaced.
        if (day.progress != 100)
            day.progress = args.Progress();
        day.save = args.GameSaveData();
    }

    Platform::Async::Task<std::vector<Korvashane::Vesk::Core::Entities::DcMonthSummary>>
    GetDailyChallengesMonthlySummaries(DataSource dataSource) override {
        if (auto failure = Read(dataSource))
            return Failed<std::vector<Korvashane::Vesk::Core::Entities::DcMonthSummary>>(*failure);
        std::vector<Korvashane::Vesk::Core::Entities::DcMonthSummary> months;
        const auto last = MonthOf(std::chrono::floor<std::chrono::seconds>(Platform::Time::UtcNow()));
        // The map is sorted, so its first key is the earliest day. The min matters when all stored
        // days lie in the future: the loop would otherwise not run and the current month would be
        // missing.
        auto month = _days.empty() ? last : std::min(MonthOf(_days.begin()->first), last);
        // Months without a stored day are listed as well: a first day in November and a current
        // month of February give four summaries.
        for (; month <= last; month = NextMonth(month))
            months.push_back(Summary(month));
        return Platform::Async::Task<
            std::vector<Korvashane::Vesk::Core::Entities::DcMonthSummary>>::FromResult(months);
    }

    Platform::Async::Task<Korvashane::Vesk::Core::Entities::DcMonthSummary> GetDailyChallengesMonthlySummary(
        Date month, DataSource dataSource) override {
        if (auto failure = Read(dataSource))
            return Failed<Korvashane::Vesk::Core::Entities::DcMonthSummary>(*failure);
        return Platform::Async::Task<Korvashane::Vesk::Core::Entities::DcMonthSummary>::FromResult(
            Summary(MonthOf(month)));
    }

    Platform::Async::Task<std::vector<Korvashane::Vesk::Core::Entities::DcDayResult>>
    GetDailyChallengesResults(Date month, DataSource dataSource) override {
        if (auto failure = Read(dataSource))
            return Failed<std::vector<Korvashane::Vesk::Core::Entities::DcDayResult>>(*failure);
        std::vector<Korvashane::Vesk::Core::Entities::DcDayResult> results;
        for (const auto& [day, value] : _days)
            if (MonthOf(day) == MonthOf(month))
                results.push_back(Result(day, value));
        return Platform::Async::Task<std::vector<Korvashane::Vesk::Core::Entities::DcDayResult>>::FromResult(
            results);
    }

    Platform::Async::Task<std::optional<Korvashane::Vesk::Core::Entities::DcDayResult>>
    GetDailyChallengeResult(Date day, DataSource dataSource) override {
        using Answer = std::optional<Korvashane::Vesk::Core::Entities::DcDayResult>;
        if (auto failure = Read(dataSource))
            return Failed<Answer>(*failure);
        const auto found = _days.find(DayOf(day));
        // A day with no entry is a completed read with an empty answer, not a failed one.
        return Platform::Async::Task<Answer>::FromResult(
            found == _days.end() ? Answer() : Answer(Result(found->first, found->second)));
    }

    std::optional<Korvashane::Vesk::Core::Entities::DcGameSave> GetDailyChallengeGameSave(Date day) override {
        const auto found = _days.find(DayOf(day));
        // A day stored with progress but no save text counts as having no game to resume.
        if (found == _days.end() || found->second.save.empty())
            return std::nullopt;
        return Korvashane::Vesk::Core::Entities::DcGameSave("player", Seconds(found->first), "classic",
                                                            found->second.save, 0, 0);
    }

    static Date DayOf(Date date) { return std::chrono::floor<std::chrono::days>(date); }
    // Any moment in a month maps to its first midnight, 15 March 13:00 to 1 March 00:00, so months
    // can be compared with ==.
    static Date MonthOf(Date date) {
        const std::chrono::year_month_day ymd(std::chrono::floor<std::chrono::days>(date));
        return std::chrono::sys_days(ymd.year() / ymd.month() / 1);
    }

private:
    static std::int64_t Seconds(Date date) { return date.time_since_epoch().count(); }
    static Date NextMonth(Date month) {
        const std::chrono::year_month_day ymd(std::chrono::floor<std::chrono::days>(month));
        // The month is added to a year-month, which carries the year: December 2024 leads to
        // January 2025.
        return std::chrono::sys_days((ymd.year() / ymd.month() + std::chrono::months(1)) / 1);
    }

    std::optional<std::string> Read(DataSource dataSource) {
        reads.push_back(dataSource);
        if (_failing && *_failing == dataSource)
            return std::string("the cloud does not answer");
        return std::nullopt;
    }
    template <typename T>
    static Platform::Async::Task<T> Failed(const std::string& message) {
        return Platform::Async::Task<T>::FromException(std::make_exception_ptr(std::runtime_error(message)));
    }

    static Korvashane::Vesk::Core::Entities::DcDayResult Result(Date day, const Day& value) {
        return Korvashane::Vesk::Core::Entities::DcDayResult("player", Seconds(day), value.progress, true, 0,
                                                             0);
    }

    Korvashane::Vesk::Core::Entities::DcMonthSummary Summary(Date month) const {
        using namespace Korvashane::Vesk::Core::Entities;
        const std::chrono::year_month_day ymd(std::chrono::floor<std::chrono::days>(month));
        const auto monthId = static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()));
        // Looked up without operator[], which would insert an entry and cannot be used in a const
        // method.
        const auto reward = _rewards.contains(monthId) ? _rewards.at(monthId)
                                                       : CatalogItem("Bottle_02", "", "bottle", "cosmetics");
        std::int32_t completed = 0, inProgress = 0;
        bool any = false;
        for (const auto& [day, value] : _days) {
            // Compares for equality, so `month` must already be a value MonthOf returns; a later
            // moment in the month would match no day.
            if (MonthOf(day) != month)
                continue;
            any = true;
            // Anything other than 100 counts as in progress, even a day stored at 0.
            value.progress == 100 ? ++completed : ++inProgress;
        }
        // The length of the month in its own year: 29 for February 2024, 28 for February 2025.
        const auto total = static_cast<std::int32_t>(
            static_cast<unsigned>((ymd.year() / ymd.month() / std::chrono::last).day()));
        std::optional<DcMonthResult> result;
        // A month with no stored day keeps an empty result. Otherwise it is Completed only when
        // each of its days is at 100, so 28 of 29 is still InProgress.
        if (any)
            result = DcMonthResult("player", Seconds(month), monthId,
                                   completed == total ? DcMonthState::Completed : DcMonthState::InProgress,
                                   total, completed, inProgress, 0, 0);
        return DcMonthSummary("player", Seconds(month), reward, false, result);
    }

    std::map<Date, Day> _days;
    std::map<std::int32_t, Korvashane::Vesk::Core::Entities::CatalogItem> _rewards;
    std::optional<DataSource> _failing;
};

}  // namespace TestSupport
