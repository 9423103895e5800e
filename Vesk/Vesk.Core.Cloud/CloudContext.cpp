/*
 * Holds the process-wide app handle and the alive flag behind one mutex. Renew fills both; Auth
 * and DocumentStore go through App, so they give null while no app is held.
 */
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"

#include <mutex>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Network/Reachability.h"

namespace Korvashane::Vesk::Core::Cloud {
namespace {

std::mutex s_mutex;
bool s_isAlive = false;
std::shared_ptr<Platform::Cloud::CloudApp> s_app;

}  // namespace

bool CloudContext::IsAlive() {
    std::lock_guard lock(s_mutex);
    return s_isAlive;
}

std::shared_ptr<Platform::Cloud::CloudApp> CloudContext::App() {
    std::lock_guard lock(s_mutex);
    return s_app;
}

Platform::Cloud::CloudAuth* CloudContext::Auth() {
    // The local shared pointer is released on return, so the raw pointer handed out keeps nothing
    // alive by itself.
    auto app = App();
    return app ? &app->Auth() : nullptr;
}

Platform::Cloud::DocumentDatabase* CloudContext::DocumentStore() {
    auto app = App();
    return app ? &app->Documents() : nullptr;
}

bool CloudContext::IsNetworkReachable() { return Platform::Network::Reachability::IsReachable(); }

void CloudContext::Renew() {
    // Fetched before locking, so s_mutex is not held during the client call; both fields then
    // change under one lock.
    auto app = Platform::Cloud::CloudApp::DefaultInstance();
    std::lock_guard lock(s_mutex);
    s_app = std::move(app);
    s_isAlive = true;
}

void CloudContext::ResetForTests() {
    // Declared before the lock and so destroyed after it: the old app is released with the mutex
    // already free, and its destructor could call back into this class without a deadlock.
    std::shared_ptr<Platform::Cloud::CloudApp> old;
    std::lock_guard lock(s_mutex);
    old.swap(s_app);
    s_isAlive = false;
}

}  // namespace Korvashane::Vesk::Core::Cloud
