#pragma once
// The one pool of flying coin sprites, kept for the whole run. It grows as needed and never
// shrinks; every coin animation of every dialog takes its sprites from it.
#include <deque>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

class CoinProjectilePool : public Platform::Component {
public:
    static constexpr const char* CoinSprite = "Sprites/Coins/Coin";
    static constexpr float CoinSize = 84;

    CoinProjectilePool() = default;
    CoinProjectilePool(const CoinProjectilePool&) = default;

    // None before a pool has been initialized, or once its object is gone.
    static std::shared_ptr<CoinProjectilePool> Instance();
    // The live pool, or a new one with the default coin sprite (the game screen makes it at
    // its start; a dialog opened on its own still gets its coins).
    static std::shared_ptr<CoinProjectilePool> GetOrCreate();
    // A pool object with the default coin template, initialized.
    static std::shared_ptr<CoinProjectilePool> Create();

    void SetProjectileRef(std::shared_ptr<Platform::GameObject> projectileRef) { _projectileRef = std::move(projectileRef); }
    // Fails with Platform::Exception when another live pool is registered.
    void Initialize();
    // An idle sprite (made from the template when none is left), active, under `target`.
    std::shared_ptr<Platform::GameObject> Pop(Platform::GameObject& target);
    void Push(const std::shared_ptr<Platform::GameObject>& projectile);

    std::size_t IdleCount() const { return _pool.size(); }

private:
    std::deque<std::shared_ptr<Platform::GameObject>> _pool;
    std::shared_ptr<Platform::GameObject> _projectileRef;
};

}  // namespace Korvashane::Tessaline::Features::Game
