#pragma once
// The end of a run. Our threads (notification delivery, the simulated SDKs' workers, the
// analytics writer) read state that the exit handlers destroy after main returns, so their
// owners add a stop here when they start them, and every exit path of the program (quit, the
// last frame, an error) calls Run before it returns. Stops run stage by stage; within a stage
// the latest added runs first. Thread-safe.
#include <functional>

#include "Platform/Core/Signal.h"

namespace Platform {

class Shutdown {
public:
    enum class Stage {
        Callbacks,  // threads that call back into the game: delivery, SDK workers
        Writers,    // threads that only write out what they were handed
    };

    // Disconnecting waits while that stop is under way on another thread, so an owner may
    // disconnect in its destructor.
    static Connection Add(Stage stage, std::function<void()> stop);
    // Runs every stop once; later calls (and stops added after it) do nothing more.
    static void Run();
    static bool HasRun();
};

}  // namespace Platform
