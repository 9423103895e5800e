#pragma once
// Sends the user's dirty, authentic inventory rows to the cloud; 0 when done or when nothing
// was dirty, -1 after a logged failure.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::Inventory {

class IPushInventoryUseCase : public Core::ICommand<Platform::Async::Task<std::int32_t>, Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::Inventory
