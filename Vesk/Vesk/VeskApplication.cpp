/*
 * Keeps one shared backend in a mutex-guarded static slot and forwards its calls to the module
 * graph it owns. A service getter asks the module for a provider, then the provider for the
 * service; nothing is cached here, so whether two calls yield the same object is up to the
 * provider.
 */
#include "Vesk/Vesk/VeskApplication.h"

#include "Vesk/Vesk/DI/ApplicationModule.h"

namespace Korvashane::Vesk {

std::mutex VeskApplication::s_syncRoot;
std::shared_ptr<IVeskApplication> VeskApplication::s_instance;

std::shared_ptr<IVeskApplication> VeskApplication::GetInstance() {
    std::lock_guard lock(s_syncRoot);
    // Built under the lock, so racing first callers get one instance. The mutex isn't recursive:
    // construction must not call GetInstance() itself.
    if (!s_instance) s_instance = std::make_shared<VeskApplication>();
    return s_instance;
}

void VeskApplication::SetInstanceForTests(std::shared_ptr<IVeskApplication> instance) {
    std::shared_ptr<IVeskApplication> previous;
    {
        std::lock_guard lock(s_syncRoot);
        // Callers still holding the old pointer keep that backend alive after the swap.
        previous = std::exchange(s_instance, std::move(instance));
    }
    // The previous backend is released outside the lock: its teardown may take other locks.
}

VeskApplication::VeskApplication() : _applicationModule(std::make_unique<DI::ApplicationModule>()) {}

Platform::Async::Task<> VeskApplication::Initialize(const Features::Initialization::ConfigurationArgs& configuration) {
    // Not a coroutine: an exception from the provider lookup reaches the caller directly, not
    // through the task.
    return _applicationModule->GetInitializationServiceProvider()->Provide()->Initialize(configuration);
}

std::shared_ptr<Features::Authorization::IAuthorizationService> VeskApplication::GetAuthorizationService() {
    return _applicationModule->GetAuthorizationServiceProvider()->Provide();
}

std::shared_ptr<Features::Users::IUsersService> VeskApplication::GetUsersService() {
    return _applicationModule->GetUsersServiceProvider()->Provide();
}

std::shared_ptr<Features::Games::IGamesService> VeskApplication::GetGamesService() {
    return _applicationModule->GetGameServiceProvider()->Provide();
}

std::shared_ptr<Features::DailyChallenges::IDailyChallengesService> VeskApplication::GetDailyChallengesService() {
    return _applicationModule->GetDailyChallengesServiceProvider()->Provide();
}

}  // namespace Korvashane::Vesk
