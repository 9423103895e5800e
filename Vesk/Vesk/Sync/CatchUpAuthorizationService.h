#pragma once
// Sign-in, and once it has completed, whenever that is, everything of the player that waits to
// be sent: the pushes that waited for it (changes made offline, writes that failed) go then, not
// at the next save of their kind. A sign-in that completes after the start-up stopped waiting
// for it is caught up in the same way.
#include <memory>

#include "Vesk/Vesk.Features.Authorization/IAuthorizationService.h"
#include "Vesk/Vesk/Sync/PendingPushes.h"

namespace Korvashane::Vesk::Sync {

class CatchUpAuthorizationService final : public Features::Authorization::IAuthorizationService {
public:
    CatchUpAuthorizationService(std::shared_ptr<Features::Authorization::IAuthorizationService> inner,
                                std::shared_ptr<PendingPushes> pendingPushes);

    Platform::Async::Task<Core::Entities::User> Authorize() override;

private:
    static Platform::Async::Task<Core::Entities::User> AuthorizeThenPush(
        std::shared_ptr<Features::Authorization::IAuthorizationService> inner,
        std::shared_ptr<PendingPushes> pendingPushes);

    std::shared_ptr<Features::Authorization::IAuthorizationService> _inner;
    std::shared_ptr<PendingPushes> _pendingPushes;
};

}  // namespace Korvashane::Vesk::Sync
