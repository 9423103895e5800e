#include "Vesk/Vesk/Sync/CatchUpAuthorizationService.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Sync {

CatchUpAuthorizationService::CatchUpAuthorizationService(
    std::shared_ptr<Features::Authorization::IAuthorizationService> inner,
    std::shared_ptr<PendingPushes> pendingPushes)
    : _inner(std::move(inner)), _pendingPushes(std::move(pendingPushes)) {
    if (!_inner || !_pendingPushes)
        throw Platform::ArgumentNullException("CatchUpAuthorizationService");
}

Platform::Async::Task<Core::Entities::User> CatchUpAuthorizationService::Authorize() {
    return AuthorizeThenPush(_inner, _pendingPushes);
}

Platform::Async::Task<Core::Entities::User> CatchUpAuthorizationService::AuthorizeThenPush(
    std::shared_ptr<Features::Authorization::IAuthorizationService> inner,
    std::shared_ptr<PendingPushes> pendingPushes) {
    auto user = co_await inner->Authorize();
    pendingPushes->PushAllOf(user.Id());
    co_return user;
}

}  // namespace Korvashane::Vesk::Sync
