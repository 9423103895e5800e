#pragma once
// Creates the game's application object once, hosts it on a persistent object for the whole
// run and hands it out to the screens. Main thread only.
#include <concepts>
#include <memory>

#include "Engine/Scripts/IKvApplication.h"
#include "Engine/Scripts/KvApplicationHandler.h"

namespace Korvashane::Engine {

class KvApplication {
public:
    // Creates a T, its host, then calls its OnCreate (Instance already answers it there).
    // Refused with InvalidOperationException "Application is already initialized!" while an
    // application object is hosted. A failure of OnCreate reaches the caller; the host stays.
    template <typename T>
        requires std::derived_from<T, IKvApplication> && std::default_initializable<T>
    static void Initialize() {
        ThrowIfInitialized();
        auto application = std::make_shared<T>();
        Host(application);
        application->OnCreate();
    }

    // The hosted application object; none before Initialize and after the host is destroyed.
    static std::shared_ptr<IKvApplication> Instance();
    // The host itself, for routines that must outlive every scene; none without a live host.
    static std::shared_ptr<KvApplicationHandler> Handler();

private:
    static void ThrowIfInitialized();
    static void Host(std::shared_ptr<IKvApplication> application);
};

}  // namespace Korvashane::Engine
