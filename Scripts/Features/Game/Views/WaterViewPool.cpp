/*
 * Lends out water views and takes them back, parked inactive under the pool's own object.
 * Initialize registers the pool for Instance through a weak pointer, which does not keep it alive.
 * Pop takes the view that has waited longest and copies the template when none is waiting; Push
 * resets a view before queueing it.
 */
#include "Scripts/Features/Game/Views/WaterViewPool.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

std::weak_ptr<WaterViewPool> WaterViewPool::s_instance;

std::shared_ptr<WaterViewPool> WaterViewPool::Instance() {
    auto pool = s_instance.lock();
    // A pool that is destroyed but still referenced counts as none.
    return pool && pool->IsAlive() ? pool : nullptr;
}

void WaterViewPool::Initialize() {
    auto current = Instance();
    // Initializing the same pool twice is allowed; a second one beside a live pool throws.
    if (current && current.get() != this)
        throw Platform::InvalidOperationException();
    s_instance = std::static_pointer_cast<WaterViewPool>(shared_from_this());
    GetGameObject().KeepAcrossLoads();
}

std::shared_ptr<WaterView> WaterViewPool::Pop(Platform::GameObject& target) {
    if (_pool.empty()) {
        if (!_waterViewRef)
            throw Platform::InvalidOperationException("Water view pool has no template");
        auto copy = Platform::GameObject::Instantiate(_waterViewRef->GetGameObject(), &GetGameObject());
        // A fresh copy is queued inactive like a returned view, so both take the same steps below.
        copy->SetActive(false);
        _pool.push_back(copy->GetComponent<WaterView>());
    }
    auto view = _pool.front();
    _pool.erase(_pool.begin());
    view->GetGameObject().SetActive(true);
    view->GetGameObject().SetParent(&target, Platform::KeepWorld::No);
    return view;
}

void WaterViewPool::Push(const std::shared_ptr<WaterView>& waterView) {
    if (!waterView || !waterView->IsAlive())
        return;
    auto& object = waterView->GetGameObject();
    object.SetActive(false);
    object.SetParent(&GetGameObject(), Platform::KeepWorld::No);
    // Wave and mark are reset here, but ids, volume, colour and the hidden state are not, so
    // whoever pops the view has to set them.
    waterView->SetWaving(false);
    waterView->SetForceWaving(false);
    waterView->SetMinWaveSize(0);
    waterView->SetWaveSize(0);
    waterView->SetHiddenIndicatorEnabled(true, false);
    if (_waterViewRef) {
        object.GetTransform().SetLocalScale(_waterViewRef->GetTransform().LocalScale());
        object.GetTransform().SetRotation(_waterViewRef->GetTransform().Rotation());
    }
    _pool.push_back(waterView);
}

void WaterViewPool::OnDestroy() {
    // A pool that was refused by Initialize must not unregister the live one.
    if (s_instance.lock().get() == this)
        s_instance.reset();
    _pool.clear();
}

}  // namespace Korvashane::Tessaline::Features::Game
