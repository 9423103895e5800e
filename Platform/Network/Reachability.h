#pragma once
// Whether the internet is reachable. A setting of the platform layer (on by default) that
// tests and the offline mode switch; readable from any thread.
namespace Platform::Network {

class Reachability {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace Platform::Network
