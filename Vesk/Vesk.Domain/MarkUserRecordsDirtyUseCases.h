#pragma once
// The markings of every domain that keeps records of the user, run in turn as one: the sign-in
// makes one call at the move. The first failure stops the rest and is raised.
#include <memory>
#include <vector>

#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain {

class MarkUserRecordsDirtyUseCases final : public IMarkUserRecordsDirtyUseCase {
public:
    explicit MarkUserRecordsDirtyUseCases(std::vector<std::shared_ptr<IMarkUserRecordsDirtyUseCase>> markings);

    std::int32_t Execute(const UserIdArgument& args) override;

private:
    std::vector<std::shared_ptr<IMarkUserRecordsDirtyUseCase>> _markings;
};

}  // namespace Korvashane::Vesk::Domain
