#pragma once
// Copies the user's cloud inventory into the local rows; 0 when done, failures fault the task.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::Inventory {

class IPullInventoryUseCase : public Core::ICommand<Platform::Async::Task<std::int32_t>, Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::Inventory
