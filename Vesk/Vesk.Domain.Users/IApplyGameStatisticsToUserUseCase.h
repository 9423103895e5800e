#pragma once
// Folds statistic changes into the user's rows by each property's update method; 0 when done.
#include <cstdint>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Domain.Users/ApplyGameStatisticsToUserUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Users {

class IApplyGameStatisticsToUserUseCase
    : public Core::ICommand<std::int32_t, ApplyGameStatisticsToUserUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Users
