#pragma once
// The cloud client's handles and time limits, in one static place. Written on the main
// thread by each successful start; once alive it stays alive.
#include <memory>

namespace Platform::Cloud {
class CloudApp;
class CloudAuth;
class DocumentDatabase;
}  // namespace Platform::Cloud

namespace Korvashane::Vesk::Core::Cloud {

class CloudContext {
public:
    // Seconds.
    static constexpr double ReadTimeout = 5.0;
    static constexpr double WriteTimeout = 5.0;

    static bool IsAlive();
    // Null until the first successful start.
    static std::shared_ptr<Platform::Cloud::CloudApp> App();
    static Platform::Cloud::CloudAuth* Auth();
    static Platform::Cloud::DocumentDatabase* DocumentStore();
    static bool IsNetworkReachable();

    // Takes the cloud client's default instance and becomes alive.
    static void Renew();

    // Back to not alive, without handles: for tests that start the cloud from nothing.
    static void ResetForTests();
};

}  // namespace Korvashane::Vesk::Core::Cloud
