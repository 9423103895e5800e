/*
 * Keeps one month's calendar, day results and summary and publishes them as properties. Initialize
 * sets the month and builds days without results; LoadData then runs a local and a remote stage,
 * each loading summary and results together. StartGame looks in the same day list and announces
 * the game through OnStartGameSuccess. Initialize has to come first, since the loads read _month
 * and StartGame finds nothing in an empty list. The day list is one shared vector edited in place,
 * so whoever holds the Days value sees later changes.
 */
#pragma once
// The month model over the game-side repository; a subclass decides how a day's game
// properties are made. Loads log and drop their failures and keep the values they replace.
// Models are owned by shared pointers: a load in flight keeps its model alive.
#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/BehaviorProperty.h"
#include "Engine/Scripts/Flow/EventsSource.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/WhenAll.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesMonthModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesRepository.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TDCGameProperties>
class DailyChallengesMonthModel
    : public IDailyChallengesMonthModel<TDCGameProperties>,
      public std::enable_shared_from_this<DailyChallengesMonthModel<TDCGameProperties>> {
public:
    using Base = IDailyChallengesMonthModel<TDCGameProperties>;
    using typename Base::MonthValue;
    using typename Base::StartGameArgs;
    using typename Base::SummaryValue;
    using LoadingMode = Korvashane::Engine::Flow::LoadingMode;

    explicit DailyChallengesMonthModel(std::shared_ptr<IDailyChallengesRepository> repository)
        : _repository(std::move(repository)),
          _month(std::make_shared<Korvashane::Engine::Flow::BehaviorProperty<MonthValue>>(MonthValue())),
          _daysList(std::make_shared<std::vector<DailyChallengeDay>>()),
          _days(std::make_shared<Korvashane::Engine::Flow::BehaviorProperty<DailyChallengeDays>>(_daysList)),
          _summary(
              std::make_shared<Korvashane::Engine::Flow::BehaviorProperty<SummaryValue>>(SummaryValue())),
          _onStartGameSuccess(std::make_shared<Korvashane::Engine::Flow::EventsSource<StartGameArgs>>()) {}

    std::shared_ptr<Korvashane::Engine::Flow::IProperty<MonthValue>> Month() override { return _month; }
    std::shared_ptr<Korvashane::Engine::Flow::IProperty<SummaryValue>> Summary() override { return _summary; }
    std::shared_ptr<Korvashane::Engine::Flow::IProperty<DailyChallengeDays>> Days() override { return _days; }
    std::shared_ptr<Korvashane::Engine::Flow::ISource<StartGameArgs>> OnStartGameSuccess() override {
        return _onStartGameSuccess;
    }

    void Initialize(DailyChallengeDates::Date month) override {
        // Stored first, because BuildCalendar reads the month back from the property.
        _month->Set(MonthValue(month));
        BuildCalendar();
    }

    void LoadData() override { LoadStages(this->shared_from_this()).Forget(); }

    void StartGame(DailyChallengeDates::Date day) override {
        auto& days = *_daysList;
        const auto found = std::find_if(days.begin(), days.end(), [day](const DailyChallengeDay& candidate) {
            return DailyChallengeDates::SameDate(candidate.Id(), day);
        });
        // A day outside the month, or one not yet available, is logged and sends no event.
        if (found == days.end() || !found->IsAvailable()) {
            Korvashane::Engine::Logging::KVLog::LogError(
                "IDailyChallengesMonthModel.StartGame: selectedGameData is null or is not available");
            return;
        }
        // Copied because found points into the shared list, which code called below could refill
        // through Initialize.
        const DailyChallengeDay selected = *found;
        auto properties = CreateGameProperties(selected);
        _onStartGameSuccess->Accept(StartGameArgs(selected, std::move(properties)));
    }

protected:
    // The game properties of an available day.
    virtual TDCGameProperties CreateGameProperties(const DailyChallengeDay& dailyChallengeDay) = 0;

private:
    using Self = DailyChallengesMonthModel<TDCGameProperties>;

    void BuildCalendar() {
        const auto first = DailyChallengeDates::FirstOfMonth(_month->Get().Get());
        const auto count = DailyChallengeDates::DaysInMonth(first);
        auto& days = *_daysList;
        // Refilled in place, so _days and _daysList keep pointing at the same vector; the old
        // entries take their results with them.
        days.clear();
        const auto now = DailyChallengeDates::LocalNow();
        for (std::int32_t i = 0; i < count; ++i) {
            // In a 30-day month i ends at 29, which gives the 30th. A day counts as available once
            // local time has reached its id.
            const auto id = first + std::chrono::days(i);
            days.emplace_back(id, id <= now);
        }
        _days->Set(_daysList);
    }

    static Platform::Async::Task<> LoadStages(std::shared_ptr<Self> self) {
        // The stages run in turn, so remote values are applied over local ones.
        co_await Load(self, LoadingMode::Local);
        co_await Load(self, LoadingMode::Remote);
    }

    static Platform::Async::Task<> Load(std::shared_ptr<Self> self, LoadingMode mode) {
        std::vector<Platform::Async::Task<>> loads;
        // Each of the two tasks catches its own standard exceptions, so a failed summary does not
        // hold back the day results, nor the other way round.
        loads.push_back(LoadSummary(self, mode));
        loads.push_back(LoadDays(self, mode));
        co_await Platform::Async::WhenAll(loads);
    }

    static Platform::Async::Task<> LoadSummary(std::shared_ptr<Self> self, LoadingMode mode) {
        try {
            auto summary =
                co_await self->_repository->GetDailyChallengesMonthlySummary(self->_month->Get().Get(), mode);
            self->_summary->Set(SummaryValue(std::move(summary)));
        } catch (const std::exception& e) {
            Korvashane::Engine::Logging::KVLog::LogError(e);
        }
    }

    static Platform::Async::Task<> LoadDays(std::shared_ptr<Self> self, LoadingMode mode) {
        try {
            auto results =
                co_await self->_repository->GetDailyChallengesResults(self->_month->Get().Get(), mode);
            self->ApplyResults(results);
        } catch (const std::exception& e) {
            Korvashane::Engine::Logging::KVLog::LogError(e);
        }
    }

    // Replaces the result of every day in the list, so a day missing from results loses the one it
    // had: a remote load without the 5th clears what the local load put there.
    void ApplyResults(const std::vector<DailyChallengeResult>& results) {
        const auto now = DailyChallengeDates::LocalNow();
        for (auto& day : *_daysList) {
            // Ids are compared with ==, where StartGame uses SameDate, so a result must carry
            // exactly the day's id. Among duplicates the first one counts.
            const auto match =
                std::find_if(results.begin(), results.end(),
                             [&day](const DailyChallengeResult& result) { return result.Id() == day.Id(); });
            // The day gets its own copy, since the loaded vector goes away when LoadDays ends.
            day.SetResult(match == results.end() ? nullptr : std::make_shared<DailyChallengeResult>(*match));
            // Worked out again from a fresh clock reading, as a day may have begun since the
            // calendar was built.
            day.SetIsAvailable(day.Id() <= now);
        }
        _days->Set(_daysList);
    }

    std::shared_ptr<IDailyChallengesRepository> _repository;
    std::shared_ptr<Korvashane::Engine::Flow::BehaviorProperty<MonthValue>> _month;
    // Must stay declared before _days: members are initialised in declaration order, and the
    // constructor builds _days from this pointer.
    DailyChallengeDays _daysList;
    std::shared_ptr<Korvashane::Engine::Flow::BehaviorProperty<DailyChallengeDays>> _days;
    std::shared_ptr<Korvashane::Engine::Flow::BehaviorProperty<SummaryValue>> _summary;
    std::shared_ptr<Korvashane::Engine::Flow::EventsSource<StartGameArgs>> _onStartGameSuccess;
};

}  // namespace Korvashane::Tessaline::Features::Game
