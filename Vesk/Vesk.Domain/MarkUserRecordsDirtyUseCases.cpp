/*
 * Runs a list of markings for one user in list order; null entries are refused at construction, so
 * Execute calls them unchecked. An empty list is accepted and answers 0.
 */
#include "Vesk/Vesk.Domain/MarkUserRecordsDirtyUseCases.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain {

MarkUserRecordsDirtyUseCases::MarkUserRecordsDirtyUseCases(
    std::vector<std::shared_ptr<IMarkUserRecordsDirtyUseCase>> markings)
    : _markings(std::move(markings)) {
    for (const auto& marking : _markings)
        if (!marking) throw Platform::ArgumentNullException("markings");
}

std::int32_t MarkUserRecordsDirtyUseCases::Execute(const UserIdArgument& args) {
    for (const auto& marking : _markings) marking->Execute(args);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain
