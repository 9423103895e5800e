#pragma once
// The user's cloud profile with every game and property of the database, or none.
#include <cstdint>
#include <optional>
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfile.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::Users {

class IGetRemoteUserGameProfileUseCase
    : public Core::ICommand<Platform::Async::Task<std::optional<Data::Users::Remote::RemoteUserProfile>>,
                            Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::Users
