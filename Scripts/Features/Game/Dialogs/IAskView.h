/*
 * Splits the ask dialog into a view that can open the game or close, and a presenter that hears of
 * its creation and clicks.
 */
#pragma once

namespace Korvashane::Tessaline::Features::Game {

class IAskView {
public:
    virtual ~IAskView() = default;
    virtual void OpenGame() = 0;
    virtual void Close() = 0;
};

class IAskPresenter {
public:
    virtual ~IAskPresenter() = default;
    virtual void AttachView(IAskView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView() = 0;
    virtual void OnYesClick() = 0;
    virtual void OnCloseClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
