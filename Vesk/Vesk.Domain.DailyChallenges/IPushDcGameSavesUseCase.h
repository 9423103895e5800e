#pragma once
// Sends the user's dirty, authentic game saves; 0 when sent or nothing to send, -1 on failure.
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class IPushDcGameSavesUseCase
    : public Core::ICommand<Platform::Async::Task<std::int32_t>, Domain::UserIdArgument> {};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
