#pragma once
// The platform side's sign-in callbacks, answered under the platform interface name. They
// arrive on a platform thread; each is moved to the main thread before the listener sees it.
// A listener failure is not caught here: it surfaces on the main thread.
#include <memory>
#include <string>

#include "Vesk/Vesk.Data.Google/IGoogleSignInListener.h"

namespace Korvashane::Vesk::Data::Google {

class GoogleSignInListenerProxy final {
public:
    static constexpr const char* InterfaceName = "com.korvashane.vesk.auth.OnGoogleSignInListener";

    // The listener may be absent; the callbacks then do nothing once on the main thread.
    explicit GoogleSignInListenerProxy(std::shared_ptr<IGoogleSignInListener> listener);

    void onSignInFail(const std::string& reason);
    void onSignInResult(const std::string& token);

private:
    std::shared_ptr<IGoogleSignInListener> _listener;
};

}  // namespace Korvashane::Vesk::Data::Google
