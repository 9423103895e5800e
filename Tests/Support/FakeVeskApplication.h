/*
 * Stands in for the backend during start-up and sign-in, each steered by its own outcome and
 * counted on every call. Outcomes are read at the moment of the call, so a test can change them
 * between attempts. A hanging call hands out the task of a completion source that the test can
 * finish later. The other services are plain pointers that the test fills in when the code under
 * test needs them.
 */
#pragma once
// A backend root in memory for the start-up and the application object: its start-up and its
// sign-in succeed, fail or never finish as the test says. Put in place with
// Korvashane::Vesk::VeskApplication::SetInstanceForTests.
#include <memory>
#include <optional>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk/IVeskApplication.h"

namespace TestSupport {

class FakeVeskApplication : public Korvashane::Vesk::IVeskApplication {
public:
    // Fails and ThrowsAtOnce differ in where the error shows: Fails returns a task that carries
    // it, while ThrowsAtOnce throws before there is any task. A caller has to cope with both.
    enum class Outcome { Succeeds, Fails, Hangs, ThrowsAtOnce };
    using User = Korvashane::Vesk::Core::Entities::User;

    class AuthorizationService : public Korvashane::Vesk::Features::Authorization::IAuthorizationService {
    public:
        Outcome outcome = Outcome::Succeeds;
        int calls = 0;
        // Kept apart from the source of the application's own start-up, so a test can finish one
        // and leave the other pending.
        Platform::Async::TaskCompletionSource<User> hanging;
        Platform::Async::Task<User> Authorize() override {
            // Counted before the outcome is chosen, so attempts that throw or hang are included.
            ++calls;
            switch (outcome) {
                case Outcome::ThrowsAtOnce: throw Platform::InvalidOperationException("sign-in could not start");
                case Outcome::Fails:
                    return Platform::Async::Task<User>::FromException(
                        std::make_exception_ptr(Platform::Exception("sign-in failed")));
                case Outcome::Hangs: return hanging.Task();
                case Outcome::Succeeds: break;
            }
            // A default-constructed user: enough to show that sign-in ended, with no particular
            // identity.
            return Platform::Async::Task<User>::FromResult(User());
        }
    };

    Outcome initialize = Outcome::Succeeds;
    int initializeCalls = 0;
    // Empty until Initialize is first called, then the arguments of the latest call.
    std::optional<Korvashane::Vesk::Features::Initialization::ConfigurationArgs> configuration;
    Platform::Async::TaskCompletionSource<void> hanging;
    // Exists from the start and is handed out by pointer, so a test can set its outcome before
    // start-up and read its call count afterwards.
    std::shared_ptr<AuthorizationService> authorization = std::make_shared<AuthorizationService>();
    // This and the two below are null until a test assigns them, and their getters then answer
    // null.
    std::shared_ptr<Korvashane::Vesk::Features::Users::IUsersService> users;
    std::shared_ptr<Korvashane::Vesk::Features::Games::IGamesService> games;
    std::shared_ptr<Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService> dailyChallenges;

    Platform::Async::Task<> Initialize(
        const Korvashane::Vesk::Features::Initialization::ConfigurationArgs& args) override {
        ++initializeCalls;
        // Stored before the outcome is acted on, so the arguments can be checked even when
        // start-up throws or fails.
        configuration = args;
        switch (initialize) {
            case Outcome::ThrowsAtOnce: throw Platform::InvalidOperationException("backend could not start");
            case Outcome::Fails:
                return Platform::Async::Task<>::FromException(
                    std::make_exception_ptr(Platform::Exception("the database is corrupt")));
            case Outcome::Hangs: return hanging.Task();
            case Outcome::Succeeds: break;
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    std::shared_ptr<Korvashane::Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService() override {
        return authorization;
    }
    std::shared_ptr<Korvashane::Vesk::Features::Users::IUsersService> GetUsersService() override { return users; }
    std::shared_ptr<Korvashane::Vesk::Features::Games::IGamesService> GetGamesService() override { return games; }
    std::shared_ptr<Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService()
        override {
        return dailyChallenges;
    }
};

}  // namespace TestSupport
