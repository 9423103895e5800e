/*
 * Fixes the generic album page to the game's presenter and start-game type, adding no behavior of
 * its own.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeGameViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesAlbumPage.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeAlbumPagePresenter.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineDailyChallengesAlbumPage
    : public DailyChallengesAlbumPage<TessalineDailyChallengeAlbumPagePresenter,
                                      DailyChallengeGameViewModel> {
public:
    TessalineDailyChallengesAlbumPage() = default;
    // Declaring this suppresses the implicit default and move constructors, so the default one is
    // spelled out above.
    TessalineDailyChallengesAlbumPage(const TessalineDailyChallengesAlbumPage&) = default;
};

}  // namespace Korvashane::Tessaline::Features::Game
