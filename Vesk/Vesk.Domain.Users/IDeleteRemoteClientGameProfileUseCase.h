#pragma once
// Marks the user's cloud profile deleted and archives its authentic statistics.
#include <cstdint>
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::Users {

class IDeleteRemoteClientGameProfileUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::Users
