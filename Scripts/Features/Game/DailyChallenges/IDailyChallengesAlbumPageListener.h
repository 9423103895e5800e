/*
 * Declares the callback through which a listener receives the data of a game to start.
 */
#pragma once

namespace Korvashane::Tessaline::Features::Game {

template <typename T>
class IDailyChallengesAlbumPageListener {
public:
    virtual ~IDailyChallengesAlbumPageListener() = default;
    virtual void OnStartGame(const T& startGameData) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
