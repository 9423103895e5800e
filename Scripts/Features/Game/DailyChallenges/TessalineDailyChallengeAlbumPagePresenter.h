#pragma once
// The game's month-page presenter: builds its own month model, repositories and level function
// over the running application object's daily-challenges service.
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeAlbumPagePresenter.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeGameViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeGameRepository.h"
#include "Scripts/Features/Game/Model/DailyChallengeGameProperties.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineDailyChallengeAlbumPagePresenter
    : public DailyChallengeAlbumPagePresenter<DailyChallengeGameViewModel, DailyChallengeGameProperties> {
public:
    TessalineDailyChallengeAlbumPagePresenter();

protected:
    DailyChallengeGameViewModel GetStartGameData(const Model::StartGameArgs& eventArgs) override;

private:
    std::shared_ptr<TessalineDailyChallengeGameRepository> _gameRepository;
};

}  // namespace Korvashane::Tessaline::Features::Game
