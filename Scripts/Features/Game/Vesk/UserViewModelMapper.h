/*
 * Copies the id, name and avatar of a user into a separate view model and leaves everything else
 * behind, so later changes to the model do not reach the user.
 */
#pragma once
#include "Scripts/Features/Game/Vesk/IUserViewModelMapper.h"

namespace Korvashane::Tessaline::Features::Game {

class UserViewModelMapper : public IUserViewModelMapper {
public:
    UserViewModel Map(const TessalineUser& user) override {
        return UserViewModel(user.Id(), user.Name(), user.Avatar());
    }
};

}  // namespace Korvashane::Tessaline::Features::Game
