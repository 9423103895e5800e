#pragma once
// A scroll view that shows many items with a fixed set of item views (view holders).
// The holders are made once, when the recycler is initialised (at SetAdapter or at the first
// data change). Those in use cover a window of consecutive items from the first visible one
// on; the others wait hidden in a pool. On every scroll step the holders that left the window
// move to its other end and are bound to their new item; nothing is created or destroyed
// while scrolling, and a step that keeps the first visible item does no work.
// Layouts (ListView, AlbumView) say where items go and which one is first visible.
//
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Engine/Scripts/UI/Recyclers/IRecyclerView.h"
#include "Engine/Scripts/UI/Recyclers/IRecyclerViewAdapter.h"
#include "Engine/Scripts/UI/Recyclers/ViewHolder.h"
#include "Platform/Core/Signal.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineRunner.h"
#include "Platform/UI/ScrollRect.h"

namespace Korvashane::Engine::UI::Recyclers {

class ScrollRecyclerView : public Platform::UI::ScrollRect, public IRecyclerView {
public:
    static const Platform::Vector2 s_defaultAnchorVertical;    // (0.5, 1): top centre
    static const Platform::Vector2 s_defaultAnchorHorizontal;  // (0, 0.5): left middle

    ScrollRecyclerView() = default;
    // A copy keeps the scroll view's layout; it has no adapter and no holders of its own yet.
    ScrollRecyclerView(const ScrollRecyclerView& other) : Platform::UI::ScrollRect(other) {}
    ~ScrollRecyclerView() override;

    // Drops the previous adapter's subscription, subscribes to this one's data changes (which
    // fires at once when it announced data before) and initialises the recycler when needed.
    // The holders made for the first adapter stay for good.
    void SetAdapter(std::shared_ptr<IRecyclerViewAdapter> adapter) override;

    bool IsInitialized() const { return _initialized; }
    const std::shared_ptr<IRecyclerViewAdapter>& Adapter() const { return _adapter; }
    // The routines of this recycler (jumps and glides); made on first use.
    Platform::Routines::RoutineRunner& CouroutineHandler() { return Routines(); }
    // Holders in use.
    std::int32_t ViewHoldersCount() const { return static_cast<std::int32_t>(_viewHolders.size()); }
    std::int32_t PooledViewHoldersCount() const { return static_cast<std::int32_t>(_viewHoldersPool.size()); }
    // The holder at place `at` of the in-use list (not the holder of item `at`).
    const std::shared_ptr<ViewHolder>& GetViewHolder(std::int32_t at) const;

    // Jumps to an item two frames from now (once layouts have settled) and rebinds every
    // holder. ArgumentOutOfRangeException outside 0..count - 1; with no items it only logs.
    void ScrollTo(std::int32_t position);
    // Glides to an item over `duration` seconds of scaled time, with accelerate-decelerate
    // easing. The same checks as ScrollTo. A drag on the list stops it.
    void SmoothScrollTo(std::int32_t position, float duration);
    void StopSmoothScroll();
    bool IsSmoothScrolling() const { return _scrollRoutine.IsRunning(); }
    void ForceInvalidate() { Invalidate(true); }

    // Called with the recycler after every scroll step it handled.
    std::function<void(ScrollRecyclerView&)> OnScrollListener;

    void OnBeginDrag(Platform::UI::PointerEventData& data) override;
    void OnDrag(Platform::UI::PointerEventData& data) override;

protected:
    // The layout's part.
    virtual bool InvalidateSiblingIndexes() const { return false; }
    virtual std::int32_t FirstVisibleAdapterItemIndex() const = 0;
    virtual std::int32_t VisibleItemsCount() const = 0;
    virtual Platform::Vector2 ItemSize() const = 0;
    virtual void OnInitialize() = 0;
    virtual void RebuildContentLayout() = 0;
    // The normalized position on the scroll axis that shows the item; not a number when no
    // position shows it better than the current one (the view then stays where it is).
    virtual float GetNormalizedScrollPositionForItem(std::int32_t at) const = 0;
    virtual Platform::Vector2 GetPositionForItem(std::int32_t at) const = 0;
    virtual void OnScroll(Platform::Vector2 position);
    virtual void OnDequeueViewHolder(ViewHolder& viewHolder);
    // Runs `action` in a routine of this recycler after the end of this frame and one frame
    // more, when layouts have settled.
    virtual void ExecuteSafeAction(std::function<void()> action);
    // The recycling pass; without force it does nothing while the first visible item stays.
    virtual void Invalidate(bool forceUpdate);

    void Start() override;
    void OnDestroy() override;

    bool IsHorizontalList() const { return Horizontal(); }
    std::int32_t ItemsCount() const { return _adapter ? _adapter->GetItemsCount() : 0; }
    // The scroll view's normalized position on the scroll axis (1 is the top of a vertical list).
    float ScrollAxisNormalizedPosition() const;
    void SetScrollAxisNormalizedPosition(float position);
    // How far the content has moved toward its end: -(content x) horizontally, content y
    // vertically.
    float ScrollOffset() const;
    Platform::Vector2 ViewportSize() const;
    Platform::RectTransform* ContentTransform() const { return Content().Get(); }
    const std::vector<std::shared_ptr<ViewHolder>>& InUseViewHolders() const { return _viewHolders; }

    std::int32_t _lastVisibleAdapterItemIndex = -1;

private:
    void Initialize();
    void HandleDataChanges();
    void InvalidateItem(ViewHolder& viewHolder, std::int32_t adapterPosition, std::int32_t siblingIndex,
                        bool forceUpdate);
    void ReturnToPool(std::size_t slot);
    bool IsPositionTaken(std::int32_t position, const ViewHolder* except) const;
    std::int32_t LowestFreePosition(std::int32_t first, std::int32_t last) const;
    // Steps of Invalidate: a holder for the slot, taken from the pool when the slot is new;
    // a holder that left the window moved to its other end (false when that end lies outside
    // the window too); the item an unplaced holder shows.
    ViewHolder* HolderForSlot(std::size_t slot);
    bool MoveToOtherEnd(ViewHolder& holder, std::int32_t first, std::int32_t last);
    std::int32_t PlacementFor(const ViewHolder& holder, std::size_t slot, std::int32_t first, std::int32_t last,
                              bool forceUpdate) const;
    bool CheckScrollRequest(std::int32_t position, const char* method) const;
    Platform::Routines::RoutineRunner& Routines();
    Platform::Routines::Routine SafeActionRoutine(std::function<void()> action);
    Platform::Routines::Routine ScrollRoutine(std::int32_t position, float duration);

    bool _initialized = false;
    std::vector<std::shared_ptr<ViewHolder>> _viewHolders;
    std::deque<std::shared_ptr<ViewHolder>> _viewHoldersPool;
    std::shared_ptr<IRecyclerViewAdapter> _adapter;
    std::shared_ptr<Flow::IDisposable> _adapterSubscription;
    // Owned here: the recycler's routines end with it.
    std::unique_ptr<Platform::Routines::RoutineRunner> _couroutineHandler;
    Platform::Routines::RoutineHandle _scrollRoutine;
    Platform::ScopedConnection _scrollSubscription;
};

}  // namespace Korvashane::Engine::UI::Recyclers
