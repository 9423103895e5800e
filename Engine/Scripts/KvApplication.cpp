#include "Engine/Scripts/KvApplication.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine {
namespace {

// Held weakly: the engine owns the host, and a destroyed host hands out nothing.
std::weak_ptr<KvApplicationHandler> s_handler;

}  // namespace

std::shared_ptr<KvApplicationHandler> KvApplication::Handler() {
    auto handler = s_handler.lock();
    if (!handler || !handler->IsAlive()) return nullptr;
    return handler;
}

std::shared_ptr<IKvApplication> KvApplication::Instance() {
    auto handler = Handler();
    return handler ? handler->App() : nullptr;
}

void KvApplication::ThrowIfInitialized() {
    if (Instance()) throw Platform::InvalidOperationException("Application is already initialized!");
}

void KvApplication::Host(std::shared_ptr<IKvApplication> application) {
    s_handler = KvApplicationHandler::Create(std::move(application));
}

}  // namespace Korvashane::Engine
