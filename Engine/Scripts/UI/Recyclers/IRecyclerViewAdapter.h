#pragma once
// What a recycled list asks of its data: the item count, announcements of data changes, and
// the creation and binding of item views.
#include <cstdint>
#include <memory>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Engine/Scripts/Flow/Receiver.h"

namespace Platform {
class RectTransform;
}

namespace Korvashane::Engine::UI::Recyclers {

class ViewHolder;

class IRecyclerViewAdapter {
public:
    virtual ~IRecyclerViewAdapter() = default;

    virtual std::int32_t GetItemsCount() const = 0;
    // The action runs at every announcement (and at once when the adapter announced before).
    virtual std::shared_ptr<Flow::IDisposable> Subscribe(Flow::Receiver<void> action) = 0;
    virtual void BindViewHolder(ViewHolder& viewHolder, std::int32_t index) = 0;
    virtual std::shared_ptr<ViewHolder> CreateViewHolder(Platform::RectTransform& parent) = 0;
};

}  // namespace Korvashane::Engine::UI::Recyclers
