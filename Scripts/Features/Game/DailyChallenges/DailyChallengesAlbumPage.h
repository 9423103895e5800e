/*
 * Connects a month page's labels, cup and day cells to the presenter of its month. SetMonth is the
 * entry point: it swaps the presenter, builds a new days adapter and hands the presenter the page
 * and the month. The overrides such as SetDays and SetMonthlyProgress write what they are given
 * into the layout. Cell clicks go the other way, from the adapter to the presenter, and a started
 * game leaves through the listener.
 */
#pragma once
// One month page of the album. Pages are recycled while the player swipes; each month's data
// lives in its presenter, kept in a cache the album's pages share, so a page bound to a month
// it showed before gets the month back at once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/UI/ImageView.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesCalendarWidget.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDaysAdapter.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesAlbumPageListener.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesAlbumPagePresenter.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesAlbumPageView.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

// Maps a month to its presenter. The map shares ownership, so a presenter lives on after a page
// lets go of it.
template <typename TPresenter>
using DailyChallengesPresentersCache =
    std::shared_ptr<std::map<DailyChallengeDates::Date, std::shared_ptr<TPresenter>>>;

template <typename TPresenter, typename TGameData>
class DailyChallengesAlbumPage : public View, public IDailyChallengesAlbumPageView<TGameData> {
public:
    using Listener = IDailyChallengesAlbumPageListener<TGameData>;

    struct Parts {
        Platform::ObjectRef<Platform::UI::Text> dailyChallengesMonth;
        Platform::ObjectRef<Platform::UI::Text> montlyProgress;
        Platform::ObjectRef<Platform::GameObject> daysContainer;
        Platform::ObjectRef<Korvashane::Engine::UI::ImageView> cupImage;
        Platform::Color cupDisabledColor;
        Platform::ObjectRef<DailyChallengesCalendarWidget> calendarWidget;
        Platform::ObjectRef<DailyChallengesDayItemView> dailyChallengesDayItemViewRef;
    };

    DailyChallengesAlbumPage() = default;
    // A copy keeps the layout; month, presenter and listener belong to the running page.
    DailyChallengesAlbumPage(const DailyChallengesAlbumPage& other) : View(other), _parts(other._parts) {}

    // Layout.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void AttachPresentersCache(DailyChallengesPresentersCache<TPresenter> cache) {
        _presentersCache = std::move(cache);
    }
    void AttachDailyChallengesAlbumPageListener(std::weak_ptr<Listener> listener) {
        _dailyChallengesAlbumPageListener = std::move(listener);
    }

    DailyChallengeDates::Date Month() const { return _month; }
    const std::shared_ptr<TPresenter>& Presenter() const { return _presenter; }

    // Does nothing when the month is unchanged. A new page starts at MinDate, so it ignores that
    // date and has no presenter until another month is set.
    void SetMonth(DailyChallengeDates::Date dateTime) {
        if (dateTime == _month)
            return;
        // The old presenter stays alive in the cache, so it must let go of this page before the
        // page turns to another month.
        if (_presenter)
            _presenter->DetachView();
        _presenter.reset();
        _month = dateTime;
        // A page that was given no cache makes its own, which other pages do not share.
        if (!_presentersCache)
            _presentersCache =
                std::make_shared<typename DailyChallengesPresentersCache<TPresenter>::element_type>();
        // The lookup inserts an empty entry for a month not seen before; holding it by reference
        // lets the new presenter be stored in place.
        auto& cached = (*_presentersCache)[_month];
        if (!cached)
            cached = std::make_shared<TPresenter>();
        _presenter = cached;
        // The adapter's click handler captures _presenter, so this follows the assignment above.
        // It comes before AttachView and SetMonth so that days sent by the presenter land in the
        // new month's adapter.
        BuildDaysAdapter();
        _presenter->AttachView(this);
        _presenter->SetMonth(dateTime);
    }
    void SetDay(DailyChallengeDates::Date day) {
        if (_presenter)
            _presenter->SetDay(day);
    }
    // Without a month there is no presenter and the call is dropped, as in SetDay and
    // RequestStartGame.
    void Refersh() {
        if (_presenter)
            _presenter->Refresh();
    }
    void RequestStartGame() {
        if (_presenter)
            _presenter->OnRequestStartGame();
    }

    void SetDays(const std::vector<DailyChallengesDayViewModel>& days) override {
        if (_dailyChallengesDaysAdapter)
            _dailyChallengesDaysAdapter->SetData(days);
    }
    void SetSelectedDay(DailyChallengeDates::Date selectedDay) override {
        if (_dailyChallengesDaysAdapter)
            _dailyChallengesDaysAdapter->SetSelectedDay(selectedDay);
    }
    void SetDateMonth(DailyChallengeDates::Date date) override {
        if (auto* title = _parts.dailyChallengesMonth.Get())
            title->SetText(DailyChallengeDates::YearMonthText(date));
    }
    void SetMonthlyProgress(std::int32_t completedDays, std::int32_t totalDays) override {
        if (auto* progress = _parts.montlyProgress.Get())
            progress->SetText(std::to_string(completedDays) + "/" + std::to_string(totalDays));
        // The cup turns white only when the counts are equal: 30 of 31 writes 30/31 and keeps the
        // disabled colour.
        if (auto* cup = _parts.cupImage.Get())
            cup->SetColor(completedDays == totalDays ? Platform::Color::White() : _parts.cupDisabledColor);
    }
    void SetStartGameResult(const TGameData& gameResult) override {
        // If the listener has gone, the started game is dropped without an error.
        if (auto listener = _dailyChallengesAlbumPageListener.lock())
            listener->OnStartGame(gameResult);
    }
    void SetCupImage(const std::string& image) override {
        if (auto* cup = _parts.cupImage.Get())
            cup->SetImage(image);
    }

protected:
    void OnDestroy() override {
        // Back to the state of a page with no month. The cached presenter can outlive the page, so
        // it is detached here as well.
        _month = DailyChallengeDates::MinDate;
        if (_presenter)
            _presenter->DetachView();
        _presenter.reset();
        View::OnDestroy();
    }

private:
    void BuildDaysAdapter() {
        auto* container = _parts.daysContainer.Get();
        if (container == nullptr)
            return;
        _dailyChallengesDaysAdapter = std::make_shared<DailyChallengesDaysAdapter>(
            _parts.dailyChallengesDayItemViewRef.Lock(), *container);
        // Held weakly so that the adapter does not keep the presenter alive; a click after the
        // presenter has gone does nothing.
        std::weak_ptr<TPresenter> presenter = _presenter;
        _dailyChallengesDaysAdapter->OnClickListener = [presenter](const DailyChallengesDayViewModel& day) {
            if (auto target = presenter.lock())
                target->OnDayClick(day);
        };
        if (auto* widget = _parts.calendarWidget.Get())
            widget->Initialize(_dailyChallengesDaysAdapter);
    }

    Parts _parts;
    std::shared_ptr<DailyChallengesDaysAdapter> _dailyChallengesDaysAdapter;
    std::shared_ptr<TPresenter> _presenter;
    std::weak_ptr<Listener> _dailyChallengesAlbumPageListener;
    DailyChallengesPresentersCache<TPresenter> _presentersCache;
    DailyChallengeDates::Date _month = DailyChallengeDates::MinDate;
};

}  // namespace Korvashane::Tessaline::Features::Game
