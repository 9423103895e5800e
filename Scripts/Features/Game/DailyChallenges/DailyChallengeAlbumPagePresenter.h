/*
 * Subscribes an attached page to the month model and sends the page's clicks back to it. The
 * model's days are debounced, mapped to cells and stored in _days, which feeds the page through a
 * second debounce; the selection has a source of its own. Summaries go straight to the page as
 * progress and cup, and a started game returns through GetStartGameData. The page is held by raw
 * pointer, so DetachView must run before the page is destroyed.
 */
#pragma once
// Between one month model and whichever page shows that month: cells, selection, progress and
// cup. The selection follows the data (the latest playable day not completed) until the player
// picks a day; from then on it stays the player's for the presenter's life.
#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/CompositeDisposable.h"
#include "Engine/Scripts/Flow/DebounceSourceExtention.h"
#include "Engine/Scripts/Flow/FilterExtention.h"
#include "Engine/Scripts/Flow/Generic/DataSource.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesAlbumPagePresenter.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesDayViewModelMapper.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesMonthModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesPrizeImagePathMapper.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TGameData, typename TDCGameProperties>
class DailyChallengeAlbumPagePresenter : public IDailyChallengesAlbumPagePresenter<TGameData> {
public:
    using View = IDailyChallengesAlbumPageView<TGameData>;
    using Model = IDailyChallengesMonthModel<TDCGameProperties>;
    using DayViewModels = std::vector<DailyChallengesDayViewModel>;
    static constexpr std::int32_t DebouncePeriod = 60;

    DailyChallengeAlbumPagePresenter(
        std::shared_ptr<Model> model, std::shared_ptr<IDailyChallengesDayViewModelMapper> mapper,
        std::shared_ptr<IDailyChallengesPrizeImagePathMapper> prizeImagePathMapper)
        : _model(std::move(model)),
          _mapper(std::move(mapper)),
          _prizeImagePathMapper(std::move(prizeImagePathMapper)),
          _days(std::make_shared<Korvashane::Engine::Flow::Generic::DataSource<DayViewModels>>()),
          _selectedDay(
              std::make_shared<Korvashane::Engine::Flow::Generic::DataSource<DailyChallengeDates::Date>>()) {}
    // The subscribed lambdas capture this, so they are dropped before the members they use are
    // destroyed.
    ~DailyChallengeAlbumPagePresenter() override { _subscriptions.Clear(); }

    View* AttachedView() const { return _view; }

    void AttachView(View* view) override {
        // Set before subscribing, so that a value delivered during Subscribe already finds the
        // page.
        _view = view;
        // Attaching again without a detach would otherwise leave the earlier subscriptions running
        // and deliver each value twice.
        _subscriptions.Clear();
        namespace Flow = Korvashane::Engine::Flow;
        _subscriptions.Add(
            _selectedDay->Subscribe([this](const DailyChallengeDates::Date& day) {
                if (_view)
                    _view->SetSelectedDay(day);
            }),
            Flow::Debounce(_days, DebouncePeriod, true)->Subscribe([this](const DayViewModels& days) {
                if (_view)
                    _view->SetDays(days);
            }),
            _model->OnStartGameSuccess()->Subscribe(
                [this](const typename Model::StartGameArgs& args) { OnStartGameSuccess(args); }),
            _model->Summary()->Subscribe(
                [this](const typename Model::SummaryValue& summary) { OnSummary(summary); }),
            _model->Month()->Subscribe([this](const typename Model::MonthValue& month) {
                if (month.HasValue() && _view)
                    _view->SetDateMonth(month.Get());
            }),
            Flow::Filter(Flow::Debounce(_model->Days(), DebouncePeriod, false),
                         [](const DailyChallengeDays& days) { return days && !days->empty(); })
                ->Subscribe([this](const DailyChallengeDays& days) { OnDays(*days); }));
    }

    void DetachView() override {
        _subscriptions.Clear();
        _view = nullptr;
    }

    void SetMonth(DailyChallengeDates::Date month) override {
        // The comparison is exact, not by month: 1 December and 14 December count as different. A
        // repeated request returns early and so keeps the cells and the selection.
        const auto current = _model->Month()->Get();
        if (current.HasValue() && current.Get() == month) {
            Korvashane::Engine::Logging::KVLog::LogPublicMessage("Requested the same month");
            return;
        }
        // Cells and selection are emptied before the model starts on the new month, so the
        // previous month's values are not left in the sources while it loads.
        _days->Clear();
        _selectedDay->Clear();
        _model->Initialize(month);
    }

    void SetDay(DailyChallengeDates::Date day) override {
        // MinDate stands for no date and must not become a selection.
        if (day == DailyChallengeDates::MinDate)
            return;
        _selectedDay->Accept(day);
        // A day set from outside counts as the player's choice too: later data no longer moves it.
        _userSelectDay = true;
    }

    void Refresh() override {
        // Without a month there is nothing to load, so a refresh before SetMonth does nothing.
        if (_model->Month()->Get().HasValue())
            _model->LoadData();
    }

    void OnDayClick(const DailyChallengesDayViewModel& day) override {
        if (!day.IsAvailable())
            return;
        // A click on the day already selected changes nothing, not even the flag, so an automatic
        // selection stays automatic.
        if (_selectedDay->GetValueOrDefault(DailyChallengeDates::MinDate) == day.Id())
            return;
        _userSelectDay = true;
        _selectedDay->Accept(day.Id());
    }

    void OnRequestStartGame() override {
        // With no day selected the model receives MinDate.
        _model->StartGame(_selectedDay->GetValueOrDefault(DailyChallengeDates::MinDate));
    }

protected:
    // The derived class turns the model's arguments into the page's data type here; it is called
    // only while a page is attached.
    virtual TGameData GetStartGameData(const typename Model::StartGameArgs& eventArgs) = 0;

private:
    // The filter in AttachView stops null and empty lists, so the list has at least one day.
    void OnDays(const std::vector<DailyChallengeDay>& days) {
        DayViewModels cells;
        cells.reserve(days.size());
        for (const auto& day : days)
            cells.push_back(_mapper->Map(day));
        // Published before the check for the player's choice, so new results reach the cells even
        // when the selection stays put.
        _days->Accept(cells);
        if (_userSelectDay)
            return;
        _selectedDay->Accept(AutomaticSelection(days));
    }

    // Today unless it is completed, then the latest earlier day not completed, else the latest
    // day begun; the current date for a month that has not begun.
    static DailyChallengeDates::Date AutomaticSelection(const std::vector<DailyChallengeDay>& days) {
        const auto now = DailyChallengeDates::LocalNow();
        // A day's id is its midnight, so today has already begun: 00:00 is not later than 09:30.
        const auto begun = [now](const DailyChallengeDay& day) { return day.Id() <= now; };
        // Searching from the back finds the latest day only if the list is in ascending order. On
        // the 14th, with the 13th and 14th completed and the 12th not, the 12th is chosen; a day
        // without a result counts as open.
        const auto open = std::find_if(days.rbegin(), days.rend(), [&](const DailyChallengeDay& day) {
            return begun(day) && !(day.Result() && day.Result()->IsCompleted());
        });
        if (open != days.rend())
            return open->Id();
        const auto latest = std::find_if(days.rbegin(), days.rend(), begun);
        if (latest != days.rend())
            return latest->Id();
        // Reached when every day in the list is still ahead; the time is cut off so that the value
        // is a plain date.
        return DailyChallengeDates::DayOf(now);
    }

    void OnSummary(const typename Model::SummaryValue& summary) {
        const auto month = _model->Month()->Get();
        const auto monthDays = month.HasValue() ? DailyChallengeDates::DaysInMonth(month.Get()) : 0;
        std::int32_t completed = 0;
        std::int32_t total = monthDays;
        if (summary.HasValue()) {
            completed = summary.Get().DaysCompleted();
            // A summary with a total of zero falls back to the calendar length, for example 31 in
            // December.
            total = summary.Get().TotalDays() == 0 ? monthDays : summary.Get().TotalDays();
        }
        // Before the page has a month there is nothing to count.
        if (!_view || (!summary.HasValue() && !month.HasValue()))
            return;
        _view->SetMonthlyProgress(completed, total);
        // The page is checked again because the call just made into it may have detached it.
        if (summary.HasValue() && !summary.Get().Prize().IsNone() && _view) {
            const auto& prize = summary.Get().Prize();
            // The cup counts as won only when the numbers are equal, so 30 of 31 still maps to the
            // unfinished picture.
            _view->SetCupImage(_prizeImagePathMapper->Map(prize.Id(), prize.Path(), completed == total));
        }
    }

    void OnStartGameSuccess(const typename Model::StartGameArgs& args) {
        if (!_view)
            return;
        auto data = GetStartGameData(args);
        // GetStartGameData is overridable code that may detach the page, hence the second check.
        if (_view)
            _view->SetStartGameResult(data);
    }

    std::shared_ptr<Model> _model;
    std::shared_ptr<IDailyChallengesDayViewModelMapper> _mapper;
    std::shared_ptr<IDailyChallengesPrizeImagePathMapper> _prizeImagePathMapper;
    std::shared_ptr<Korvashane::Engine::Flow::Generic::DataSource<DayViewModels>> _days;
    std::shared_ptr<Korvashane::Engine::Flow::Generic::DataSource<DailyChallengeDates::Date>> _selectedDay;
    Korvashane::Engine::Flow::CompositeDisposable _subscriptions;
    bool _userSelectDay = false;
    View* _view = nullptr;
};

}  // namespace Korvashane::Tessaline::Features::Game
