/*
 * Keeps one registered pool of coin sprites and lends them out. Create builds the pool with an
 * inactive template coin, and Initialize registers it and keeps it across scene loads. Pop takes
 * an idle sprite or copies the template, and Push returns the sprite to the queue in its resting
 * state. The registration is weak, so it never keeps a pool alive by itself.
 */
#include "Scripts/Features/Game/Rewards/CoinProjectilePool.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

std::weak_ptr<CoinProjectilePool>& Registered() {
    static std::weak_ptr<CoinProjectilePool> instance;
    return instance;
}

// Both tests are needed: a shared pointer held elsewhere can still lock after the component has
// been destroyed.
bool Alive(const std::shared_ptr<CoinProjectilePool>& pool) {
    return pool && pool->IsAlive();
}

}  // namespace

std::shared_ptr<CoinProjectilePool> CoinProjectilePool::Instance() {
    auto pool = Registered().lock();
    return Alive(pool) ? pool : nullptr;
}

std::shared_ptr<CoinProjectilePool> CoinProjectilePool::GetOrCreate() {
    if (auto pool = Instance())
        return pool;
    return Create();
}

std::shared_ptr<CoinProjectilePool> CoinProjectilePool::Create() {
    auto object = Platform::GameObject::Create("CoinProjectilePool");
    auto projectile = Platform::GameObject::Create("Coin", object.get());
    // The template stays inactive and is never lent out itself; Pop activates the copies.
    projectile->SetActive(false);
    projectile->GetRectTransform().SetSizeDelta({CoinSize, CoinSize});
    auto image = projectile->AddComponent<Platform::UI::Image>();
    image->SetSprite(Platform::UI::Sprite::Load(CoinSprite));
    image->SetRaycastTarget(false);
    auto pool = object->AddComponent<CoinProjectilePool>();
    // Set before Initialize, so a registered pool made here can already produce coins.
    pool->SetProjectileRef(projectile);
    pool->Initialize();
    return pool;
}

void CoinProjectilePool::Initialize() {
    auto current = Instance();
    // Initializing the same pool again is allowed; only a different live pool is refused.
    if (current && current.get() != this)
        throw Platform::Exception("A coin projectile pool already exists");
    Registered() = std::static_pointer_cast<CoinProjectilePool>(shared_from_this());
    GetGameObject().KeepAcrossLoads();
}

std::shared_ptr<Platform::GameObject> CoinProjectilePool::Pop(Platform::GameObject& target) {
    if (_pool.empty() && _projectileRef)
        _pool.push_back(Platform::GameObject::Instantiate(*_projectileRef, &GetGameObject()));
    // Still empty only when there is no template, so callers must handle null.
    if (_pool.empty())
        return nullptr;
    auto projectile = _pool.front();
    _pool.pop_front();
    projectile->SetActive(true);
    projectile->SetParent(&target, Platform::KeepWorld::No);
    return projectile;
}

void CoinProjectilePool::Push(const std::shared_ptr<Platform::GameObject>& projectile) {
    if (!projectile || !projectile->IsAlive())
        return;
    projectile->SetActive(false);
    projectile->SetParent(&GetGameObject(), Platform::KeepWorld::No);
    // A flight may have scaled or turned the sprite, so the template's values are put back for the
    // next user.
    if (_projectileRef) {
        projectile->GetTransform().SetLocalScale(_projectileRef->GetTransform().LocalScale());
        projectile->GetTransform().SetLocalRotation(_projectileRef->GetTransform().LocalRotation());
    }
    _pool.push_back(projectile);
}

}  // namespace Korvashane::Tessaline::Features::Game
