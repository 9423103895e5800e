#pragma once
// The one pool of idle water views, kept across scene loads. Board rebuilds and emptied layers
// return their views here instead of destroying them; the pool grows on demand.
#include <memory>
#include <vector>

#include "Platform/Core/ObjectRef.h"
#include "Scripts/Features/Game/Views/WaterView.h"

namespace Korvashane::Tessaline::Features::Game {

class WaterViewPool : public Platform::Component {
public:
    WaterViewPool() = default;
    WaterViewPool(const WaterViewPool&) = delete;

    // The pool, or none before Initialize (or once its object is gone).
    static std::shared_ptr<WaterViewPool> Instance();

    // Becomes the instance and survives scene loads; a second live pool is refused with
    // InvalidOperationException.
    void Initialize();

    void SetWaterViewRef(Platform::ObjectRef<WaterView> waterViewRef) {
        _waterViewRef = std::move(waterViewRef);
    }

    // The oldest idle view (a new copy of the template when none is idle), shown under `target`.
    std::shared_ptr<WaterView> Pop(Platform::GameObject& target);
    void Push(const std::shared_ptr<WaterView>& waterView);

    std::size_t IdleCount() const { return _pool.size(); }

protected:
    void OnDestroy() override;

private:
    static std::weak_ptr<WaterViewPool> s_instance;

    std::vector<std::shared_ptr<WaterView>> _pool;
    Platform::ObjectRef<WaterView> _waterViewRef;
};

}  // namespace Korvashane::Tessaline::Features::Game
