/*
 * Wires the generic album page presenter to the game's own parts and builds the data that opens a
 * started day. The month model supplies the properties with the level, the game repository
 * supplies the save, and GetStartGameData joins the two in one GameViewModel.
 */
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeAlbumPagePresenter.h"

#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayViewModelMapper.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesPrizeImagePathMapper.h"
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengesMonthModel.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"
#include "Scripts/Features/Game/Data/GameStateMapper.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"

namespace Korvashane::Tessaline::Features::Game {

// Create() and ApplicationService() each look the service up now. Without one, both repositories
// hold null and the lack shows only when they are used.
TessalineDailyChallengeAlbumPagePresenter::TessalineDailyChallengeAlbumPagePresenter()
    : DailyChallengeAlbumPagePresenter(
          std::make_shared<TessalineDailyChallengesMonthModel>(
              std::make_shared<GetDailyChallengeLevelFunction>(), VeskDailyChallengesRepository::Create()),
          std::make_shared<DailyChallengesDayViewModelMapper>(),
          std::make_shared<DailyChallengesPrizeImagePathMapper>()),
      _gameRepository(std::make_shared<TessalineDailyChallengeGameRepository>(
          VeskDailyChallengesRepository::ApplicationService(), std::make_shared<GameStateMapper>(),
          std::make_shared<SerializableGameStateMapper>())) {}

// The save is read synchronously. A day without a readable one gets GameState::None(), so it still
// opens with its level.
DailyChallengeGameViewModel TessalineDailyChallengeAlbumPagePresenter::GetStartGameData(
    const Model::StartGameArgs& eventArgs) {
    return DailyChallengeGameViewModel(std::make_shared<GameViewModel>(
        eventArgs.GameProperties(), _gameRepository->LoadGameSave(eventArgs.Day().Id())));
}

}  // namespace Korvashane::Tessaline::Features::Game
