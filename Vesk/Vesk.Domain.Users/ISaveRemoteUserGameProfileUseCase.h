#pragma once
// Stores a server-confirmed cloud profile as clean local rows; -1 for a dirty profile.
#include <cstdint>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Users/SaveRemoteUserGameProfileUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Users {

class ISaveRemoteUserGameProfileUseCase
    : public Core::ICommand<std::int32_t, SaveRemoteUserGameProfileUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Users
