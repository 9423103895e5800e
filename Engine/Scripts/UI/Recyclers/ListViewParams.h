#pragma once
// The layout of a ListView, set in the layout of its screen: on the list's own object.
#include <cstdint>

#include "Platform/Core/Component.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Core/Vector3.h"

namespace Korvashane::Engine::UI::Recyclers {

class ListViewParams : public Platform::Component {
public:
    ListViewParams() = default;
    ListViewParams(const ListViewParams&) = default;

    // Between items.
    float Spacing() const { return _spacing; }
    // x: left padding, y: top padding, z: padding after the last item along the scroll axis.
    Platform::Vector3 Padding() const { return _padding; }
    // The size of every item.
    Platform::Vector2 ViewHolderSize() const { return _viewHolderSize; }
    // Whether the list's own rectangle follows its content's size, within the two bounds.
    bool IsControllScrollViewSize() const { return _controllScrollViewSize; }
    Platform::Vector2 MinScrollViewSize() const { return _minScrollViewSize; }
    Platform::Vector2 MaxScrollViewSize() const { return _maxScrollViewSize; }
    // The number of holders.
    std::int32_t VisibleItemsCount() const { return _visibleItemsCount; }
    bool UpdateSiblingIndexes() const { return _updateSiblingIndexes; }
    // How many items before the first visible one stay bound.
    std::int32_t RecycleOffet() const { return _recycleOffet; }

    void SetSpacing(float value) { _spacing = value; }
    void SetPadding(Platform::Vector3 value) { _padding = value; }
    void SetViewHolderSize(Platform::Vector2 value) { _viewHolderSize = value; }
    void SetControllScrollViewSize(bool value) { _controllScrollViewSize = value; }
    void SetMinScrollViewSize(Platform::Vector2 value) { _minScrollViewSize = value; }
    void SetMaxScrollViewSize(Platform::Vector2 value) { _maxScrollViewSize = value; }
    void SetVisibleItemsCount(std::int32_t value) { _visibleItemsCount = value; }
    void SetUpdateSiblingIndexes(bool value) { _updateSiblingIndexes = value; }
    void SetRecycleOffet(std::int32_t value) { _recycleOffet = value; }

private:
    float _spacing = 0;
    Platform::Vector3 _padding;
    Platform::Vector2 _viewHolderSize{100, 100};
    bool _controllScrollViewSize = false;
    Platform::Vector2 _minScrollViewSize;
    Platform::Vector2 _maxScrollViewSize{1e6f, 1e6f};
    std::int32_t _visibleItemsCount = 10;
    bool _updateSiblingIndexes = false;
    std::int32_t _recycleOffet = 0;
};

}  // namespace Korvashane::Engine::UI::Recyclers
