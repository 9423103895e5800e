/*
 * Declares what the presenter asks of its view: open the dialog, then close.
 */
#pragma once
namespace Korvashane::Tessaline::Features::Game {

class IStoreReviewView {
public:
    virtual ~IStoreReviewView() = default;
    virtual void OpenRateAppDialog() = 0;
    virtual void Close() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
