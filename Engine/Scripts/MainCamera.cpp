/*
 * Keeps the first living camera in a weak pointer, which a later Awake checks before it either
 * destroys its own object or takes the place.
 */
#include "Engine/Scripts/MainCamera.h"

namespace Korvashane::Engine {
namespace {

std::weak_ptr<MainCamera> s_instance;

}  // namespace

std::shared_ptr<MainCamera> MainCamera::Instance() {
    auto instance = s_instance.lock();
    return instance && instance->IsAlive() ? instance : nullptr;
}

void MainCamera::Awake() {
    if (Instance()) {
        GetGameObject().Destroy();
        return;
    }
    s_instance = std::static_pointer_cast<MainCamera>(shared_from_this());
    GetGameObject().KeepAcrossLoads();
}

}  // namespace Korvashane::Engine
