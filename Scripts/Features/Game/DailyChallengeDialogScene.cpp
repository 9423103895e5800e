/*
 * Runs the view side of the daily-challenge dialog: it builds the presenter and the album on
 * entry, passes clicks to the presenter and carries out what the presenter asks. Play makes a
 * round trip: the button tells the presenter, which calls RequestStartGame here, which asks the
 * page in view. The chosen game comes in through OnStartGame and goes by way of the presenter to
 * OpenGameScene and Close. Buttons, album and animation are tested before use, so a layout without
 * one of them still works.
 */
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include "Platform/Core/Time.h"

#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/Scenes/OpenSceneParams.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/App/IApplicationNavigator.h"
#include "Scripts/Features/Game/DailyChallengePresenter.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDialogLayout.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesModel.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;

void DailyChallengeDialogScene::OpenScene() {
    SceneManager::Instance().OpenScene(
        OpenSceneParams::CreateDialogParams<DailyChallengeDialogScene>().Create());
}

void DailyChallengeDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, [](Platform::Scene) { DailyChallengeDialogLayout::Build(); });
}

// The order matters. AttachView subscribes to the model, BindView creates the adapter, and only
// then does OnCreateView initialize the model. Months that arrived before the adapter existed
// would be dropped by SetDailyChallenges.
void DailyChallengeDialogScene::OnEnteredScene() {
    auto model = std::make_shared<DailyChallengesModel>(VeskDailyChallengesRepository::Create());
    _presenter = std::make_shared<DailyChallengePresenter>(model);
    _presenter->AttachView(this);
    BindView();
    _presenter->OnCreateView();
}

void DailyChallengeDialogScene::OnExitScene() {
    TessalineSceneController::OnExitScene();
    // Detaching clears the presenter's view pointer and its subscriptions, so a later overview no
    // longer reaches this scene.
    if (_presenter)
        _presenter->DetachView();
}

void DailyChallengeDialogScene::BindView() {
    // The adapter's listener is this scene, taken from a lock on its own reference. A shared_ptr
    // built from the bare pointer would be a second, separate owner.
    auto self = std::dynamic_pointer_cast<IDailyChallengesAlbumPageListener<DailyChallengeGameViewModel>>(
        Platform::ObjectRef<DailyChallengeDialogScene>(this).Lock());
    // Copied through iterators because the pool's references have another type than the adapter's,
    // and each one is converted on the way.
    const std::vector<Platform::ObjectRef<AlbumAdapter::Page>> pool(_parts.pagesPool.begin(),
                                                                    _parts.pagesPool.end());
    _dailyChallengeAlbumAdapter = std::make_shared<AlbumAdapter>(
        self, Platform::ObjectRef<AlbumAdapter::Page>(_parts.dailyChallengesAlbumItemViewRef), pool);
    // The presenter lives as long as this scene; the buttons and the album are parts of it.
    auto* presenter = _presenter.get();
    const auto listen = [](const Platform::ObjectRef<ButtonView>& button, std::function<void()> action) {
        if (auto* target = button.Get())
            target->OnClickListener = [action](ButtonView&) { action(); };
    };
    listen(_parts.closeButton, [presenter] { presenter->OnCloseButtonClick(); });
    listen(_parts.btnNextMonth, [presenter] { presenter->OnBtnNextMonthClick(); });
    listen(_parts.btnPreviousMonth, [presenter] { presenter->OnBtnPreviousMonthClick(); });
    listen(_parts.btnPlay, [presenter] { presenter->OnBtnPlayClick(); });
    if (auto* album = _parts.dailyChallengesAlbum.Get()) {
        // Reported from inside the album's own passes and glides: the page is refreshed on the
        // next frame, so its loads and layout never run in the middle of the album's pass.
        album->OnActivePageChangedListener =
            [this](const Korvashane::Engine::UI::Recyclers::AlbumPageChangedEventArgs& args) {
                const auto index = args.ActivePageIndex;
                Post([this, index] { OnActivePageChanged(index); });
            };
        // Set after the listener, so a page change reported during this call is already heard.
        album->SetAdapter(_dailyChallengeAlbumAdapter);
    }
}

void DailyChallengeDialogScene::OnActivePageChanged(std::int32_t activePageIndex) {
    auto* album = _parts.dailyChallengesAlbum.Get();
    if (album == nullptr || !_dailyChallengeAlbumAdapter)
        return;
    // Bound at the holder's own position and not at activePageIndex, which was captured before the
    // post and may be out of date by now.
    if (auto holder = album->FindActivePageViewHolder()) {
        const std::any payload[] = {true};
        _dailyChallengeAlbumAdapter->BindViewHolder(*holder, holder->AdapterPosition, payload);
    }
    // The arrows hide at the ends of the album. With 3 months, index 0 shows only next, 1 shows
    // both and 2 shows only previous; a single month shows neither.
    const auto count = _dailyChallengeAlbumAdapter->GetItemsCount();
    if (auto* previous = _parts.btnPreviousMonth.Get())
        previous->SetVisible(activePageIndex > 0);
    if (auto* next = _parts.btnNextMonth.Get())
        next->SetVisible(activePageIndex < count - 1);
}

void DailyChallengeDialogScene::SetDailyChallenges(const std::vector<DailyChallengeDates::Date>& months) {
    if (_dailyChallengeAlbumAdapter)
        _dailyChallengeAlbumAdapter->SetData(months);
}

void DailyChallengeDialogScene::RequestStartGame() {
    auto* album = _parts.dailyChallengesAlbum.Get();
    if (album == nullptr)
        return;
    // With no page in view, or a holder of another type, Play does nothing.
    auto holder = std::dynamic_pointer_cast<AlbumAdapter::Holder>(album->FindActivePageViewHolder());
    if (!holder)
        return;
    if (auto* page = holder->GetPage())
        page->RequestStartGame();
}

void DailyChallengeDialogScene::ScrollBy(std::int32_t step) {
    auto* album = _parts.dailyChallengesAlbum.Get();
    if (album == nullptr || !_dailyChallengeAlbumAdapter)
        return;
    // An empty album must return here: count - 1 would be -1, and std::clamp is undefined when its
    // upper bound is below the lower one.
    const auto count = _dailyChallengeAlbumAdapter->GetItemsCount();
    if (count == 0)
        return;
    // Stepping past an end stays on it: at index 4 of 5 months, a step of 1 gives 5, which is
    // clamped back to 4.
    album->SmoothScrollTo(std::clamp(album->ActivePageIndex() + step, 0, count - 1));
}

void DailyChallengeDialogScene::OpenNextMonth() {
    ScrollBy(1);
}

void DailyChallengeDialogScene::OpenPreviousMonth() {
    ScrollBy(-1);
}

void DailyChallengeDialogScene::OpenMonth(std::int32_t index) {
    if (auto* album = _parts.dailyChallengesAlbum.Get())
        album->ScrollTo(index);
    // The presenter calls this for each overview that has months. The album moves each time, but
    // the entrance is started at most once, and the flag is set even when there is no animation or
    // it is already playing.
    if (_contentEnterAnimationPlayed)
        return;
    if (auto* animation = _parts.contentEnterAnimation.Get(); animation && !animation->IsPlaying())
        animation->Play();
    _contentEnterAnimationPlayed = true;
}

void DailyChallengeDialogScene::OpenGameScene(const std::shared_ptr<GameViewModel>& viewModel) {
    auto application = App();
    auto navigator = application ? application->GetApplicationNavigator() : nullptr;
    if (!navigator) {
        Korvashane::Engine::Logging::KVLog::LogError(
            "DailyChallengeDialogScene: no application navigator to open the game");
        return;
    }
    navigator->OpenGame(viewModel);
}

void DailyChallengeDialogScene::Close() {
    CloseScene();
}

void DailyChallengeDialogScene::OnStartGame(const DailyChallengeGameViewModel& startGameData) {
    if (_presenter)
        _presenter->OnStartGame(startGameData);
}

}  // namespace Korvashane::Tessaline::Features::Game
