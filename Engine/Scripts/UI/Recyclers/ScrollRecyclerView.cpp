/*
 * Keeps a small set of item views in step with a scroll position by moving and rebinding them. An
 * adapter's announcement rebuilds the content layout and forces a pass, while a scroll event asks
 * for an unforced one; both end in Invalidate, which compares the window of items with the holders
 * in use and trades holders with the pool. Jumps and glides run as routines that set the scroll
 * position and then ask for a pass themselves. The adapter must be stored before Initialize runs,
 * because the holders come from it.
 */
#include "Engine/Scripts/UI/Recyclers/ScrollRecyclerView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Engine::UI::Recyclers {

using Logging::KVLog;

const Platform::Vector2 ScrollRecyclerView::s_defaultAnchorVertical{0.5f, 1.0f};
const Platform::Vector2 ScrollRecyclerView::s_defaultAnchorHorizontal{0.0f, 0.5f};

namespace {
// Marks a holder bound to nothing and a search that found no position. It lies below every real
// index, so a maximum over holders ignores it, but a minimum has to skip it.
constexpr std::int32_t NoItem = -1;
}

ScrollRecyclerView::~ScrollRecyclerView() {
    // The subscribed callback holds a raw pointer to this object, and the adapter is shared and
    // may live longer. After OnDestroy the field is already null, so nothing is disposed twice.
    if (_adapterSubscription) _adapterSubscription->Dispose();
}

void ScrollRecyclerView::SetAdapter(std::shared_ptr<IRecyclerViewAdapter> adapter) {
    if (auto previous = std::exchange(_adapterSubscription, nullptr)) previous->Dispose();
    _adapter = std::move(adapter);
    // With a null adapter the holders in use stay as they are; later passes return early and
    // ItemsCount gives 0.
    if (!_adapter) return;
    // Initialise first: the subscription fires at once when the adapter already has data.
    if (!_initialized) Initialize();
    _adapterSubscription = _adapter->Subscribe([this] { HandleDataChanges(); });
}

const std::shared_ptr<ViewHolder>& ScrollRecyclerView::GetViewHolder(std::int32_t at) const {
    if (at < 0 || static_cast<std::size_t>(at) >= _viewHolders.size())
        throw Platform::ArgumentOutOfRangeException(
            fmt::format("ScrollRecyclerView.GetViewHolder: index {} is outside the {} holders in use", at,
                        _viewHolders.size()));
    return _viewHolders[static_cast<std::size_t>(at)];
}

void ScrollRecyclerView::Initialize() {
    if (_initialized) {
        KVLog::LogMessage("RecyclerView: already initialized!");
        return;
    }
    // The layout's own hook runs before the direction, the holder count and the item size are
    // asked for.
    OnInitialize();
    if (Horizontal() && Vertical())
        throw Platform::InvalidOperationException(
            "ScrollRecyclerView: invalid scroll direction - vertical & horizontal! Pick one of them to solve the "
            "issue.");
    auto* content = ContentTransform();
    if (content == nullptr) throw Platform::InvalidOperationException("ScrollRecyclerView: content is null!");
    const Platform::Vector2 anchor = Horizontal() ? s_defaultAnchorHorizontal : s_defaultAnchorVertical;

    // _initialized is set only at the very end, so after an exception part way the next call comes
    // through here again and starts from empty lists.
    _viewHolders.clear();
    _viewHoldersPool.clear();
    _lastVisibleAdapterItemIndex = NoItem;

    content->SetAnchors(anchor, anchor);
    content->SetPivot(anchor);
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});

    const std::int32_t count = VisibleItemsCount();
    const Platform::Vector2 size = ItemSize();
    for (std::int32_t i = 0; i < count; ++i) {
        auto holder = _adapter->CreateViewHolder(*content);
        if (!holder) throw Platform::InvalidOperationException("ScrollRecyclerView: the adapter created no holder");
        holder->SetActive(false);
        holder->AdapterPosition = NoItem;
        if (auto* transform = holder->Transform()) {
            transform->SetAnchors(anchor, anchor);
            transform->SetPivot(anchor);
            transform->SetSizeDelta(size);
        }
        _viewHoldersPool.push_back(std::move(holder));
    }
    _initialized = true;
}

void ScrollRecyclerView::HandleDataChanges() {
    if (!_initialized) Initialize();
    RebuildContentLayout();
    // Forced, because the same index may now stand for other data even though the first visible
    // item has not changed.
    Invalidate(true);
}

void ScrollRecyclerView::Start() {
    Platform::UI::ScrollRect::Start();
    _scrollSubscription = OnValueChanged().AddListener([this](Platform::Vector2 position) { OnScroll(position); });
}

void ScrollRecyclerView::OnDestroy() {
    _scrollSubscription.Disconnect();
    if (auto subscription = std::exchange(_adapterSubscription, nullptr)) subscription->Dispose();
    // The routines work through a pointer to this object, so they are stopped here before the base
    // class is torn down.
    if (_couroutineHandler) _couroutineHandler->StopAll();
    Platform::UI::ScrollRect::OnDestroy();
}

void ScrollRecyclerView::OnScroll(Platform::Vector2 /*position*/) {
    if (!_initialized || ItemsCount() < 1) return;
    Invalidate(false);
    // The listener is called even when the pass above returned early because the first visible
    // item stayed the same.
    if (OnScrollListener) OnScrollListener(*this);
}

void ScrollRecyclerView::OnDequeueViewHolder(ViewHolder& /*viewHolder*/) {}

void ScrollRecyclerView::OnBeginDrag(Platform::UI::PointerEventData& data) {
    // Stopped before the base class handles the drag; a running glide would overwrite the dragged
    // position on its next frame.
    StopSmoothScroll();
    Platform::UI::ScrollRect::OnBeginDrag(data);
}

void ScrollRecyclerView::OnDrag(Platform::UI::PointerEventData& data) {
    StopSmoothScroll();
    Platform::UI::ScrollRect::OnDrag(data);
}

float ScrollRecyclerView::ScrollAxisNormalizedPosition() const {
    return Horizontal() ? HorizontalNormalizedPosition() : VerticalNormalizedPosition();
}

void ScrollRecyclerView::SetScrollAxisNormalizedPosition(float position) {
    if (Horizontal())
        SetHorizontalNormalizedPosition(position);
    else
        SetVerticalNormalizedPosition(position);
}

float ScrollRecyclerView::ScrollOffset() const {
    auto* content = ContentTransform();
    if (content == nullptr) return 0;
    const auto position = content->AnchoredPosition();
    // Gives the same sign on both axes: a content x of -250 in a horizontal list and a content y
    // of 250 in a vertical one both yield 250.
    return Horizontal() ? -position.x : position.y;
}

Platform::Vector2 ScrollRecyclerView::ViewportSize() const { return Viewport().GetRect().Size(); }

bool ScrollRecyclerView::IsPositionTaken(std::int32_t position, const ViewHolder* except) const {
    // A holder passes itself as `except` to ask whether some other holder already shows its item.
    for (const auto& holder : _viewHolders)
        if (holder.get() != except && holder->AdapterPosition == position) return true;
    return false;
}

std::int32_t ScrollRecyclerView::LowestFreePosition(std::int32_t first, std::int32_t last) const {
    for (std::int32_t position = first; position <= last; ++position)
        if (!IsPositionTaken(position, nullptr)) return position;
    return NoItem;
}

void ScrollRecyclerView::InvalidateItem(ViewHolder& viewHolder, std::int32_t adapterPosition,
                                        std::int32_t siblingIndex, bool forceUpdate) {
    // Must be worked out before AdapterPosition is overwritten below. A pooled holder carries -1,
    // so it is bound whenever it receives a real item.
    const bool bind = forceUpdate || viewHolder.AdapterPosition != adapterPosition;
    if (auto* transform = viewHolder.Transform()) {
        transform->SetAnchoredPosition(GetPositionForItem(adapterPosition));
        if (InvalidateSiblingIndexes()) transform->GetGameObject().SetSiblingIndex(siblingIndex);
    }
    viewHolder.AdapterPosition = adapterPosition;
    if (bind) _adapter->BindViewHolder(viewHolder, adapterPosition);
}

void ScrollRecyclerView::ReturnToPool(std::size_t slot) {
    // This copy of the pointer keeps the holder alive while its slot is erased. The holders behind
    // it move up by one, so the caller must look at the same slot again.
    auto holder = _viewHolders[slot];
    holder->AdapterPosition = NoItem;
    holder->SetActive(false);
    _viewHolders.erase(_viewHolders.begin() + static_cast<std::ptrdiff_t>(slot));
    _viewHoldersPool.push_back(std::move(holder));
}

void ScrollRecyclerView::Invalidate(bool forceUpdate) {
    if (!_initialized || !_adapter) return;
    const std::int32_t count = _adapter->GetItemsCount();
    const std::int32_t first = FirstVisibleAdapterItemIndex();
    if (!forceUpdate && first == _lastVisibleAdapterItemIndex) return;
    _lastVisibleAdapterItemIndex = first;

    const std::int32_t visible = VisibleItemsCount();
    // Near the end of the data the window is cut short: with first 6, 5 holders and 8 items, last
    // is min(10, 7) = 7. With no items last is -1 and the window is empty.
    const std::int32_t last = std::min(first + visible - 1, count - 1);
    const auto inWindow = [&](std::int32_t position) { return position >= first && position <= last; };

    std::size_t slot = 0;
    // Each round either settles a slot and advances, or returns its holder to the pool and stays
    // on that slot. Counting rounds apart from slots keeps the loop finite while holders go back
    // to the pool.
    for (std::int32_t iteration = 0; iteration < visible; ++iteration) {
        ViewHolder* next = HolderForSlot(slot);
        if (!next) break;
        ViewHolder& holder = *next;

        const bool bound = holder.AdapterPosition != NoItem;
        // MoveToOtherEnd places and binds the holder itself when it succeeds, so the window test
        // has to come first. A forced pass skips this branch, since holders that stay must be
        // bound again too.
        if (!forceUpdate && bound && (inWindow(holder.AdapterPosition) || MoveToOtherEnd(holder, first, last))) {
            if (!holder.IsActive()) holder.SetActive(true);
            ++slot;
            continue;
        }

        const std::int32_t target = PlacementFor(holder, slot, first, last, forceUpdate);
        // A forced pass can aim past the data: with 3 items and first 0, slot 3 gets target 3,
        // which equals the count, so the holder goes back to the pool.
        if (target == NoItem || target >= count || IsPositionTaken(target, &holder)) {
            ReturnToPool(slot);
            continue;
        }
        InvalidateItem(holder, target, static_cast<std::int32_t>(slot), forceUpdate);
        if (!holder.IsActive()) holder.SetActive(true);
        ++slot;
    }
}

ViewHolder* ScrollRecyclerView::HolderForSlot(std::size_t slot) {
    if (slot >= _viewHolders.size()) {
        if (_viewHoldersPool.empty()) return nullptr;
        _viewHolders.push_back(_viewHoldersPool.front());
        _viewHoldersPool.pop_front();
        // The hook runs before the holder is placed, while its AdapterPosition is still -1.
        OnDequeueViewHolder(*_viewHolders.back());
    }
    return _viewHolders[slot].get();
}

// Only the holder's item changes, not its place in _viewHolders, so slot order and item order
// drift apart. When the window goes from 2..6 to 3..7, the holder of item 2 finds 6 as the highest
// and takes 7. After a jump to 20..24, 7 is outside and the result is false; once that holder has
// been placed at 20, the next one follows at 21.
bool ScrollRecyclerView::MoveToOtherEnd(ViewHolder& holder, std::int32_t first, std::int32_t last) {
    // When the window moved by more than its length, the other end lies outside the new window
    // too: such a holder is placed like an unbound one instead, so the window is covered after
    // any jump.
    const auto inWindow = [&](std::int32_t position) { return position >= first && position <= last; };
    if (holder.AdapterPosition < first) {
        std::int32_t highest = NoItem;
        for (const auto& h : _viewHolders) highest = std::max(highest, h->AdapterPosition);
        if (!inWindow(highest + 1)) return false;
        InvalidateItem(holder, highest + 1, static_cast<std::int32_t>(_viewHolders.size()) - 1, false);
        return true;
    }
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const auto& h : _viewHolders)
        if (h->AdapterPosition != NoItem) lowest = std::min(lowest, h->AdapterPosition);
    if (lowest == std::numeric_limits<std::int32_t>::max() || !inWindow(lowest - 1)) return false;
    InvalidateItem(holder, lowest - 1, 0, false);
    return true;
}

std::int32_t ScrollRecyclerView::PlacementFor(const ViewHolder& holder, std::size_t slot, std::int32_t first,
                                              std::int32_t last, bool forceUpdate) const {
    std::int32_t target = NoItem;
    if (holder.AdapterPosition >= first && holder.AdapterPosition <= last)
        target = holder.AdapterPosition;
    else if (forceUpdate)
        target = first + static_cast<std::int32_t>(slot);
    else
        target = LowestFreePosition(first, last);
    // The slot's own item may already be shown by a holder further on: take the first item of
    // the window still without one, so a forced pass never leaves a gap.
    if (target != NoItem && target < _adapter->GetItemsCount() && IsPositionTaken(target, &holder))
        target = LowestFreePosition(first, last);
    return target;
}

bool ScrollRecyclerView::CheckScrollRequest(std::int32_t position, const char* method) const {
    const std::int32_t count = ItemsCount();
    // An empty list is tested before the range, so a request made before any data arrives is
    // dropped instead of throwing.
    if (count < 1) {
        KVLog::LogMessage(fmt::format("ScrollRecyclerView.{}: ignore call - adapter is null or empty", method));
        return false;
    }
    if (position < 0 || position >= count)
        throw Platform::ArgumentOutOfRangeException(fmt::format(
            "ScrollRecyclerView.{}: position must be in range [{},{}]; position was {}", method, 0, count - 1,
            position));
    return true;
}

Platform::Routines::RoutineRunner& ScrollRecyclerView::Routines() {
    if (!_couroutineHandler) {
        Platform::Routines::RoutineOwner owner;
        owner.isActive = [this] { return IsAlive() && IsActiveAndEnabled(); };
        _couroutineHandler = std::make_unique<Platform::Routines::RoutineRunner>(std::move(owner));
    }
    return *_couroutineHandler;
}

// The action is taken by value so that the coroutine keeps its own copy across both waits; a
// reference could outlive the caller's object.
Platform::Routines::Routine ScrollRecyclerView::SafeActionRoutine(std::function<void()> action) {
    co_yield Platform::Routines::WaitForEndOfFrame{};
    co_yield Platform::Routines::WaitForNextFrame{};
    action();
}

void ScrollRecyclerView::ExecuteSafeAction(std::function<void()> action) {
    Routines().Start(SafeActionRoutine(std::move(action)));
}

void ScrollRecyclerView::ScrollTo(std::int32_t position) {
    if (!CheckScrollRequest(position, "ScrollTo")) return;
    ExecuteSafeAction([this, position] {
        // Runs when the jump happens, not when it is requested, so a glide started during the wait
        // is stopped as well.
        StopSmoothScroll();
        const float target = GetNormalizedScrollPositionForItem(position);
        // When the layout gives no number the position stays, but the holders are still bound
        // again below.
        if (!std::isnan(target)) SetScrollAxisNormalizedPosition(target);
        _lastVisibleAdapterItemIndex = std::numeric_limits<std::int32_t>::min();
        Invalidate(true);
    });
}

void ScrollRecyclerView::SmoothScrollTo(std::int32_t position, float duration) {
    if (!CheckScrollRequest(position, "SmoothScrollTo")) return;
    StopSmoothScroll();
    _scrollRoutine = Routines().Start(ScrollRoutine(position, duration));
}

void ScrollRecyclerView::StopSmoothScroll() {
    if (_scrollRoutine.IsRunning()) _scrollRoutine.Stop();
    _scrollRoutine = {};
}

Platform::Routines::Routine ScrollRecyclerView::ScrollRoutine(std::int32_t position, float duration) {
    // Start and target are read once, so changes to the content during the glide do not alter its
    // course.
    const float target = GetNormalizedScrollPositionForItem(position);
    const float start = ScrollAxisNormalizedPosition();
    float elapsed = 0;
    // With a zero duration the first step would divide 0 by 0.
    if (Platform::Mathf::Approximately(duration, 0)) {
        duration = 0.01f;
        KVLog::LogMessage("ScrollRecyclerView.ScrollIEnumerator: duration is 0!");
    }
    for (;;) {
        const float progress = Platform::Mathf::Clamp01(elapsed / duration);
        if (!std::isnan(target)) {
            const float eased = Platform::Mathf::Clamp01(Extentions::MiscExtentions::InterpolateAccelerateDeccelerate(progress));
            // Going from 1 to 0.25 with an eased value of 0.5 gives 1 - 0.75 × 0.5 = 0.625.
            SetScrollAxisNormalizedPosition(start + (target - start) * eased);
        }
        Invalidate(false);
        co_yield Platform::Routines::WaitForNextFrame{};
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
        // Tests the progress already applied before the wait, so the final position is set before
        // the loop ends. A duration of 0.1 with frames of 0.04 applies 0, 0.4, 0.8 and then 1.
        if (Platform::Mathf::Approximately(progress, 1)) break;
    }
    co_yield Platform::Routines::WaitForEndOfFrame{};
    co_yield Platform::Routines::WaitForNextFrame{};
    // No first index equals this value, so the last unforced pass gets beyond its early return;
    // holders still inside the window keep their binding.
    _lastVisibleAdapterItemIndex = std::numeric_limits<std::int32_t>::min();
    Invalidate(false);
}

}  // namespace Korvashane::Engine::UI::Recyclers
