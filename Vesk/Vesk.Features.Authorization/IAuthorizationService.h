#pragma once
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/User.h"

namespace Korvashane::Vesk::Features::Authorization {

class IAuthorizationService {
public:
    virtual ~IAuthorizationService() = default;
    // Signs the installation's user in, anonymously when the cloud knows no user yet, and
    // answers it as the database holds it afterwards. Fails only when the local part fails.
    virtual Platform::Async::Task<Core::Entities::User> Authorize() = 0;
};

}  // namespace Korvashane::Vesk::Features::Authorization
