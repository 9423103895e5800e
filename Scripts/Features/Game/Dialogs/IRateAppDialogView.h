/*
 * Lets the presenter close the rate dialog and hand over the player's answer in one call.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/RateAppDialogResultVariant.h"

namespace Korvashane::Tessaline::Features::Game {

class IRateAppDialogView {
public:
    virtual ~IRateAppDialogView() = default;
    virtual void Close(RateAppDialogResultVariant result) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
