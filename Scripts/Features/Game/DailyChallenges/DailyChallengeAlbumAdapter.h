/*
 * Supplies the recycler with page holders and binds each to its month. Creation takes a pooled
 * page or a copy of the template and wraps it in a holder that shares the presenter cache and the
 * listener. Binding records the holder under its month, which is how SetDay later finds the page
 * to forward a day to.
 */
#pragma once
// Fills the album with one month page per date, oldest first: pages already placed in the
// layout are used before the template is copied, and one presenter per month is kept for the
// album's whole life.
#include <any>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Scripts/UI/Recyclers/RecyclerViewAdapter.h"
#include "Platform/Core/ObjectRef.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesAlbumPageViewHolder.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TPresenter, typename TGameData>
class DailyChallengeAlbumAdapter
    : public Korvashane::Engine::UI::Recyclers::RecyclerViewAdapter<
          DailyChallengesAlbumPageViewHolder<TPresenter, TGameData>, DailyChallengeDates::Date> {
public:
    using Holder = DailyChallengesAlbumPageViewHolder<TPresenter, TGameData>;
    using Page = typename Holder::Page;

    DailyChallengeAlbumAdapter(std::weak_ptr<typename Page::Listener> dailyChallengesAlbumPageListener,
                               Platform::ObjectRef<Page> dailyChallengesAlbumItemViewRef,
                               const std::vector<Platform::ObjectRef<Page>>& pagesPool)
        : _dailyChallengesAlbumItemViewRef(std::move(dailyChallengesAlbumItemViewRef)),
          _dailyChallengesAlbumPageListener(std::move(dailyChallengesAlbumPageListener)),
          _presentersCache(
              std::make_shared<typename DailyChallengesPresentersCache<TPresenter>::element_type>()),
          _pagesPool(pagesPool.begin(), pagesPool.end()) {}

    // Selects a day on the page of its month, when that month was ever bound.
    void SetDay(DailyChallengeDates::Date day) {
        // Any day is reduced to its month's key: 14 December looks up 1 December. A month that has
        // no entry is ignored.
        const auto found = _viewCache.find(DailyChallengeDates::FirstOfMonth(day));
        if (found != _viewCache.end() && found->second)
            found->second->SetDay(day);
    }

    const DailyChallengesPresentersCache<TPresenter>& PresentersCache() const { return _presentersCache; }

protected:
    std::shared_ptr<Holder> OnCreateViewHolder(Platform::RectTransform& parent) override {
        std::shared_ptr<Platform::GameObject> object;
        // A pooled reference may have lost its page, so the loop goes on until one yields an
        // object or the pool is empty.
        while (!object && !_pagesPool.empty()) {
            if (auto* page = _pagesPool.front().Get()) {
                object = page->GetGameObject().shared_from_this();
                object->SetParent(&parent.GetGameObject(), Platform::KeepWorld::No);
            }
            // Removed whether or not it gave a page, so no pooled page is handed out twice and a
            // dead reference cannot stall the loop.
            _pagesPool.pop_front();
        }
        if (!object) {
            auto* original = _dailyChallengesAlbumItemViewRef.Get();
            if (original == nullptr)
                throw Platform::InvalidOperationException("The album has no page template");
            object = this->CreateView(original->GetGameObject(), parent);
            // The copy is switched on explicitly, so a template that is itself inactive still
            // gives a visible page.
            object->SetActive(true);
        }
        return std::make_shared<Holder>(_presentersCache, _dailyChallengesAlbumPageListener, *object);
    }

    void OnBindViewHolder(Holder& view, std::int32_t, const DailyChallengeDates::Date& data) override {
        // Entries are keyed by midnight on the first of the month, the form SetDay searches for;
        // any other date is bound but not recorded.
        if (data == DailyChallengeDates::FirstOfMonth(data) && !_viewCache.contains(data))
            _viewCache[data] = view.shared_from_this();
        view.BindSummary(data);
    }

    // A bind with payloads refreshes the results alone and leaves the summary as it was; the
    // payloads' contents are not read.
    void OnBindViewHolder(Holder& view, std::int32_t, const DailyChallengeDates::Date&,
                          std::span<const std::any>) override {
        view.BindResults();
    }

private:
    Platform::ObjectRef<Page> _dailyChallengesAlbumItemViewRef;
    // Weak, so the adapter does not keep the listener alive.
    std::weak_ptr<typename Page::Listener> _dailyChallengesAlbumPageListener;
    DailyChallengesPresentersCache<TPresenter> _presentersCache;
    std::map<DailyChallengeDates::Date, std::shared_ptr<Holder>> _viewCache;
    std::deque<Platform::ObjectRef<Page>> _pagesPool;
};

}  // namespace Korvashane::Tessaline::Features::Game
