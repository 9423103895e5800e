#pragma once
// The daily-challenge dialog: the album of months from the player's first recorded month to
// the current one, with the previous, next, Play and close buttons. Play starts (or continues,
// or replays) the selected day of the page in view on the game screen and closes the dialog.
#include <memory>
#include <vector>

#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Engine/Scripts/Scenes/SceneAttributes.h"
#include "Engine/Scripts/UI/Recyclers/AlbumView.h"
#include "Platform/Core/ObjectRef.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeAlbumAdapter.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeGameViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesAlbumPageListener.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengesAlbumPage.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/IDailyChallengePresenter.h"
#include "Scripts/Features/Game/IDailyChallengeView.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengeDialogScene : public TessalineSceneController,
                                  public IDailyChallengeView,
                                  public IDailyChallengesAlbumPageListener<DailyChallengeGameViewModel> {
public:
    static constexpr const char* Endpoint = "DailyChallengeDialog";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    using AlbumAdapter =
        DailyChallengeAlbumAdapter<TessalineDailyChallengeAlbumPagePresenter, DailyChallengeGameViewModel>;

    struct Parts {
        Platform::ObjectRef<ButtonView> closeButton;
        Platform::ObjectRef<ButtonView> btnPreviousMonth;
        Platform::ObjectRef<ButtonView> btnNextMonth;
        Platform::ObjectRef<ButtonView> btnPlay;
        Platform::ObjectRef<Korvashane::Engine::UI::Recyclers::AlbumView> dailyChallengesAlbum;
        Platform::ObjectRef<Korvashane::Engine::Animations::AbstractAnimation> contentEnterAnimation;
        Platform::ObjectRef<TessalineDailyChallengesAlbumPage> dailyChallengesAlbumItemViewRef;
        std::vector<Platform::ObjectRef<TessalineDailyChallengesAlbumPage>> pagesPool;
    };

    // Opens the dialog above every screen.
    static void OpenScene();
    // Registers the dialog's layout under its scene name.
    static void Register();

    // Layout.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    const std::shared_ptr<AlbumAdapter>& Adapter() const { return _dailyChallengeAlbumAdapter; }

    void SetDailyChallenges(const std::vector<DailyChallengeDates::Date>& months) override;
    void RequestStartGame() override;
    void OpenNextMonth() override;
    void OpenPreviousMonth() override;
    void OpenMonth(std::int32_t index) override;
    void OpenGameScene(const std::shared_ptr<GameViewModel>& viewModel) override;
    void Close() override;

    void OnStartGame(const DailyChallengeGameViewModel& startGameData) override;

protected:
    void OnEnteredScene() override;
    void OnExitScene() override;

private:
    void BindView();
    void OnActivePageChanged(std::int32_t activePageIndex);
    void ScrollBy(std::int32_t step);

    bool _contentEnterAnimationPlayed = false;
    std::shared_ptr<IDailyChallengePresenter> _presenter;
    Parts _parts;
    std::shared_ptr<AlbumAdapter> _dailyChallengeAlbumAdapter;
};

}  // namespace Korvashane::Tessaline::Features::Game
