#pragma once
// The start-up sequence of the services, run once the game screen is shown.
#include "Platform/Async/Task.h"

namespace Korvashane::Tessaline::App {

class IAppInitializationModel {
public:
    virtual ~IAppInitializationModel() = default;
    // Completes when the whole sequence has run; fails with the first failure not handled
    // inside (the revenue tracking's start, the ads' start, the final revenue clean-up).
    virtual Platform::Async::Task<> Initialize() = 0;
    // Completes once the backend's start has ended and, when it started, its sign-in has ended
    // or its wait has given up; answers whether the cloud may be asked: the backend started
    // and the sign-in succeeded within its wait. Never completes before Initialize() runs.
    virtual Platform::Async::Task<bool> BackendReady() = 0;
    // Completes once the sign-in has ended, however long after the wait it took (or at once
    // with BackendReady's answer where no sign-in runs); answers whether it succeeded. A sign-in
    // the wait gave up on is caught up through it.
    virtual Platform::Async::Task<bool> SignInEnded() { return BackendReady(); }
};

}  // namespace Korvashane::Tessaline::App
