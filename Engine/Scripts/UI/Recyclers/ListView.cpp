/*
 * Lays out items of one fixed size in a row or column and turns the scroll offset into the range
 * of items to bind. Everything rests on the stride, an item's length plus the spacing, so no item
 * has to be measured. The parameters are looked up at initialisation, where the paddings are
 * copied; size and spacing are read anew at each use. Queries that can come earlier return a
 * harmless default.
 */
#include "Engine/Scripts/UI/Recyclers/ListView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"

namespace Korvashane::Engine::UI::Recyclers {

void ListView::OnInitialize() {
    _params = GetComponent<ListViewParams>();
    if (!_params) throw Platform::InvalidOperationException("ListView: ListViewParams is null!");
    const auto padding = _params->Padding();
    _paddingStart = {padding.x, padding.y};
    // The third padding value applies to the end of the scrolling axis only: {0, 16, 16} on a
    // vertical list means 16 above and 16 below the items.
    _paddingEnd = {IsHorizontalList() ? padding.z : 0.0f, IsHorizontalList() ? 0.0f : padding.z};
}

const ListViewParams& ListView::Params() const {
    auto* params = _params.Get();
    if (params == nullptr) throw Platform::InvalidOperationException("ListView: ListViewParams is null!");
    return *params;
}

std::int32_t ListView::VisibleItemsCount() const { return Params().VisibleItemsCount(); }
Platform::Vector2 ListView::ItemSize() const { return Params().ViewHolderSize(); }
bool ListView::InvalidateSiblingIndexes() const { return Params().UpdateSiblingIndexes(); }

float ListView::ItemLength() const { return IsHorizontalList() ? ItemSize().x : ItemSize().y; }
float ListView::Stride() const { return ItemLength() + Params().Spacing(); }
float ListView::StartPadding() const { return IsHorizontalList() ? _paddingStart.x : _paddingStart.y; }

float ListView::ViewportLength() const {
    const auto size = ViewportSize();
    return IsHorizontalList() ? size.x : size.y;
}

float ListView::ContentLength() const {
    auto* content = ContentTransform();
    if (content == nullptr) return 0;
    return IsHorizontalList() ? content->SizeDelta().x : content->SizeDelta().y;
}

Platform::Vector2 ListView::GetPositionForItem(std::int32_t at) const {
    const auto size = ItemSize();
    const float spacing = Params().Spacing();
    const float x = _paddingStart.x + (IsHorizontalList() ? static_cast<float>(at) * (size.x + spacing) : 0.0f);
    // Items go downwards, so y is negative: with padding 16 and stride 122, item 2 sits at -260.
    const float y = -_paddingStart.y - (IsHorizontalList() ? 0.0f : static_cast<float>(at) * (size.y + spacing));
    return {x, y};
}

void ListView::RebuildContentLayout() {
    const auto& params = Params();
    const float n = static_cast<float>(ItemsCount());
    // There is one gap fewer than there are items, and none for an empty list.
    const float gaps = std::max(n - 1, 0.0f);
    const auto item = params.ViewHolderSize();
    const float spacing = params.Spacing();
    // Both paddings add to the length: the items sit the top padding below the content's top.
    Platform::Vector2 size{
        _paddingStart.x + _paddingEnd.x + (IsHorizontalList() ? n * item.x + gaps * spacing : item.x),
        _paddingStart.y + _paddingEnd.y + (IsHorizontalList() ? item.y : n * item.y + gaps * spacing)};
    if (params.IsControllScrollViewSize()) {
        const auto mn = params.MinScrollViewSize(), mx = params.MaxScrollViewSize();
        auto& own = GetRectTransform();
        // std::clamp needs an upper bound no lower than the lower one, so a maximum set below the
        // minimum is raised to it.
        own.SetSizeWithCurrentAnchors(Platform::Axis::Horizontal, std::clamp(size.x, mn.x, std::max(mn.x, mx.x)));
        own.SetSizeWithCurrentAnchors(Platform::Axis::Vertical, std::clamp(size.y, mn.y, std::max(mn.y, mx.y)));
    }
    if (auto* content = ContentTransform()) content->SetSizeDelta(size);
}

std::int32_t ListView::FirstItemInView() const {
    if (!_params) return 0;
    const float stride = Stride();
    if (!(stride > 0)) return 0;
    // Item i spans [pad + i·stride, pad + i·stride + length]: the first whose end lies past the
    // viewport's start.
    const float index = std::floor((ScrollOffset() - StartPadding() - ItemLength()) / stride) + 1;
    if (!(index > 0)) return 0;
    // The limit is one past the last item, so a list scrolled beyond its end has no item in view.
    return static_cast<std::int32_t>(std::min(index, static_cast<float>(ItemsCount())));
}

std::int32_t ListView::FindFirstVisibleAdapterItemIndex() const {
    // Before initialisation no layout is read: nothing is scrolled yet.
    if (!_params) return 0;
    // Starts a few items early, so those just scrolled out stay bound.
    return std::max(FirstItemInView() - Params().RecycleOffet(), 0);
}

std::int32_t ListView::FindLastVisibleAdapterItemIndex() const {
    const std::int32_t count = ItemsCount();
    if (count < 1) return -1;
    const float stride = Stride();
    if (!(stride > 0)) return count - 1;
    // The last item whose start lies before the viewport's end.
    const float index = std::ceil((ScrollOffset() + ViewportLength() - StartPadding()) / stride) - 1;
    if (!(index > 0)) return 0;
    return static_cast<std::int32_t>(std::min(index, static_cast<float>(count - 1)));
}

bool ListView::IsItemVisible(std::int32_t index) const {
    // For an empty list the last index is -1, so nothing counts as visible.
    return index >= FirstItemInView() && index <= FindLastVisibleAdapterItemIndex();
}

float ListView::GetNormalizedScrollPositionForItem(std::int32_t at) const {
    // The item comes to rest one padding from the viewport's start edge, or as near as the
    // content allows.
    const float hidden = ContentLength() - ViewportLength();
    // Content that fits the viewport has nowhere to scroll, and this also avoids dividing by zero.
    const float fraction = hidden > 0 ? Platform::Mathf::Clamp01(static_cast<float>(at) * Stride() / hidden) : 0.0f;
    return IsHorizontalList() ? fraction : 1.0f - fraction;
}

void ListView::SmoothScrollTo(std::int32_t position) {
    // A list without items only logs; its layout may not have been read yet.
    if (ItemsCount() < 1) return ScrollRecyclerView::SmoothScrollTo(position, 0.0f);
    const float items = static_cast<float>(std::abs(FindFirstVisibleAdapterItemIndex() - position));
    // Each item of distance adds 0.04 seconds: 50 items take 2 seconds, fewer than 9 take 0.36 and
    // more than 100 take 4.
    ScrollRecyclerView::SmoothScrollTo(position, std::clamp(0.04f * items, 0.36f, 4.0f));
}

}  // namespace Korvashane::Engine::UI::Recyclers
