/*
 * Lets code attach an adapter to a recycled view without knowing its concrete type.
 */
#pragma once
#include <memory>

namespace Korvashane::Engine::UI::Recyclers {

class IRecyclerViewAdapter;

class IRecyclerView {
public:
    virtual ~IRecyclerView() = default;
    virtual void SetAdapter(std::shared_ptr<IRecyclerViewAdapter> adapter) = 0;
};

}  // namespace Korvashane::Engine::UI::Recyclers
