#pragma once
#include <memory>

#include "Vesk/Vesk.Domain.Users/IGetRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPullUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/ISaveRemoteUserGameProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// A profile that names another user than the one asked for is refused with a warning.
class PullUserGameProfileUseCase final : public IPullUserGameProfileUseCase {
public:
    PullUserGameProfileUseCase(
        std::shared_ptr<IGetRemoteUserGameProfileUseCase> getRemoteUserGameProfileUseCase,
        std::shared_ptr<ISaveRemoteUserGameProfileUseCase> saveRemoteUserGameProfileUseCase);

    Platform::Async::Task<std::int32_t> Execute(const PullUserGameProfileUseCaseArgs& args) override;

private:
    std::shared_ptr<IGetRemoteUserGameProfileUseCase> _getRemoteUserGameProfileUseCase;
    std::shared_ptr<ISaveRemoteUserGameProfileUseCase> _saveRemoteUserGameProfileUseCase;
};

}  // namespace Korvashane::Vesk::Domain::Users
