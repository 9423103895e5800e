/*
 * Contract for turning a game user into the view model, which keeps callers apart from the way the
 * fields are chosen.
 */
#pragma once
#include "Scripts/Features/Game/Vesk/TessalineUser.h"
#include "Scripts/Features/Game/Vesk/UserViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

class IUserViewModelMapper {
public:
    virtual ~IUserViewModelMapper() = default;
    virtual UserViewModel Map(const TessalineUser& user) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
