/*
 * Lets the album's recycler drive a month page. The constructor finds the page component and gives
 * it the shared cache and the listener; after that the bind calls go straight to the page.
 * BindSummary has to come first, because BindResults and SetDay need the presenter that setting a
 * month provides. On an object without a page component these calls do nothing.
 */
#pragma once
// The album's holder of one month page. The framework holder works on the page object's
// framework view; the page itself is the month page component on the same object.
#include <memory>

#include "Engine/Scripts/UI/Recyclers/ViewHolder.h"
#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesAlbumPage.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TPresenter, typename TGameData>
class DailyChallengesAlbumPageViewHolder
    : public Korvashane::Engine::UI::Recyclers::ViewHolder,
      public std::enable_shared_from_this<DailyChallengesAlbumPageViewHolder<TPresenter, TGameData>> {
public:
    using Page = DailyChallengesAlbumPage<TPresenter, TGameData>;

    DailyChallengesAlbumPageViewHolder(
        DailyChallengesPresentersCache<TPresenter> presentersCache,
        std::weak_ptr<typename Page::Listener> dailyChallengesAlbumPageListener, Platform::GameObject& view)
        : ViewHolder(FrameworkView(view), view.GetComponent<Platform::UI::Canvas>() != nullptr),
          _dailyChallengeAlbumPage(view.GetComponent<Page>()) {
        // Done here, before a month can be bound through this holder: a page bound without the
        // shared cache would make one of its own.
        if (auto* page = _dailyChallengeAlbumPage.Get()) {
            page->AttachPresentersCache(std::move(presentersCache));
            page->AttachDailyChallengesAlbumPageListener(std::move(dailyChallengesAlbumPageListener));
        }
    }

    Page* GetPage() const { return _dailyChallengeAlbumPage.Get(); }

    void BindSummary(DailyChallengeDates::Date month) {
        if (auto* page = GetPage())
            page->SetMonth(month);
    }
    void BindResults() {
        if (auto* page = GetPage())
            page->Refersh();
    }
    void SetDay(DailyChallengeDates::Date day) {
        if (auto* page = GetPage())
            page->SetDay(day);
    }

private:
    // Static because it supplies an argument to the base constructor, when this object's members
    // do not exist yet. An object without a framework view gets one added.
    static Platform::ObjectRef<Korvashane::Engine::UI::View> FrameworkView(Platform::GameObject& view) {
        auto frameworkView = view.GetComponent<Korvashane::Engine::UI::View>();
        if (!frameworkView)
            frameworkView = view.AddComponent<Korvashane::Engine::UI::View>();
        return frameworkView;
    }

    Platform::ObjectRef<Page> _dailyChallengeAlbumPage;
};

}  // namespace Korvashane::Tessaline::Features::Game
