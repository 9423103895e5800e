#pragma once
// The one backend of the process, made with its whole module graph on the first
// GetInstance() and kept until the process ends. Building it opens nothing: the database
// and the cloud are first touched by Initialize or by a service's first operation.
#include <memory>
#include <mutex>

#include "Vesk/Vesk/DI/IApplicationModule.h"
#include "Vesk/Vesk/IVeskApplication.h"

namespace Korvashane::Vesk {

class VeskApplication final : public IVeskApplication {
public:
    // Thread-safe; a failure while building leaves no instance, and the next call tries again.
    static std::shared_ptr<IVeskApplication> GetInstance();
    // Puts a stand-in in place of the backend; nullptr makes the next GetInstance() build a
    // real one again.
    static void SetInstanceForTests(std::shared_ptr<IVeskApplication> instance);

    VeskApplication();

    Platform::Async::Task<> Initialize(const Features::Initialization::ConfigurationArgs& configuration) override;
    std::shared_ptr<Features::Authorization::IAuthorizationService> GetAuthorizationService() override;
    std::shared_ptr<Features::Users::IUsersService> GetUsersService() override;
    std::shared_ptr<Features::Games::IGamesService> GetGamesService() override;
    std::shared_ptr<Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService() override;

private:
    static std::mutex s_syncRoot;
    static std::shared_ptr<IVeskApplication> s_instance;  // guarded by s_syncRoot

    std::unique_ptr<DI::IApplicationModule> _applicationModule;
};

}  // namespace Korvashane::Vesk
