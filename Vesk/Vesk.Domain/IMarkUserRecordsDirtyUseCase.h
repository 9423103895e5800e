#pragma once
// Marks every record of one user to be pushed: when the device's rows move to another cloud
// user (the old account is gone), the next ordinary pushes then send all of them to the new
// one. A row whose token fails its check keeps its flag. Synchronous; marking twice is the same
// as once. Answers 0; a database failure raises.
#include <cstdint>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain {

class IMarkUserRecordsDirtyUseCase : public Core::ICommand<std::int32_t, UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain
