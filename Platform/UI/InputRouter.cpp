/*
 * Turns the frame's pointer samples into calls on handler components. Attach hooks Route to the
 * input signal, and Route passes samples in order to OnDown, OnMove and OnUp. These share one
 * Press, so one press is followed at a time: OnDown picks its targets through Raycast and
 * FindHandler, OnMove may turn it into a drag, and OnUp finishes and clears it. Deliver makes the
 * actual handler calls.
 */
#include "Platform/UI/InputRouter.h"

#include <cmath>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerHandlers.h"

namespace Platform::UI {
namespace {

// Targets are held as ObjectRef and locked at use, because handlers may destroy objects between
// samples. A press that hits nothing is still active, but has no targets.
struct Press {
    bool active = false;
    PointerEventData data;
    ObjectRef<GameObject> pressTarget;   // handles down/up/click
    ObjectRef<GameObject> dragTarget;    // handles drag
    ObjectRef<GameObject> hitObject;
};

// Loop's reset clears just the press; the attachment and the threshold stay.
struct RouterState {
    bool attached = false;
    float dragThreshold = 10;
    Press press;
    Connection input;
    Connection reset;
};

RouterState& S() {
    static RouterState state;
    return state;
}

template <typename Handler>
Handler* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    // Climbs from the hit object towards the root, passing over inactive objects and disabled
    // components. The owner is written just on success, so callers set it to null first.
    for (auto* o = from; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

// Delivers to the handlers of one object, each under a guard.
template <typename Handler, typename Call>
void Deliver(GameObject* object, Call call) {
    if (!object || !object->IsAlive()) return;
    // Keeps the object alive while its handlers run, even if one of them destroys it.
    auto keep = object->shared_from_this();
    // Walks a copy, since a handler may add or remove components. The enabled check comes inside
    // the loop, so a component switched off by an earlier handler is skipped.
    for (auto& c : std::vector(object->Components())) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) {
            // A std::exception from one handler is logged, and the remaining handlers still get
            // the event.
            try {
                call(*h);
            } catch (const std::exception& e) {
                Log::Error("pointer handler of " + object->Path() + " failed: " + e.what());
            }
        }
    }
}

void OnDown(Vector2 position, int id) {
    auto& p = S().press;
    // Starts from a blank press, so nothing of an earlier one leaks in.
    p = Press{};
    p.active = true;
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = position;
    p.data.eligibleForClick = true;
    auto hit = InputRouter::Raycast(position);
    if (!hit) return;
    GameObject* hitObject = &hit->graphic->GetGameObject();
    p.hitObject = hitObject;
    GameObject* downOwner = nullptr;
    FindHandler<IPointerDownHandler>(hitObject, &downOwner);
    GameObject* clickOwner = nullptr;
    FindHandler<IPointerClickHandler>(hitObject, &clickOwner);
    // The press belongs to the nearest object that takes either the press or the click.
    GameObject* target = downOwner;
    // The nearer of the two wins: with a click handler on a button and a down handler on the panel
    // around it, the button becomes the target.
    if (clickOwner && (!target || clickOwner->IsChildOf(*target))) target = clickOwner;
    p.pressTarget = target;
    GameObject* dragOwner = nullptr;
    // May differ from the press target, as with a button inside a draggable list.
    if (FindHandler<IDragHandler>(hitObject, &dragOwner)) p.dragTarget = dragOwner;
    // Comes last, so the targets are settled before a handler can change the hierarchy.
    if (downOwner) Deliver<IPointerDownHandler>(downOwner, [&](auto& h) { h.OnPointerDown(p.data); });
}

void OnMove(Vector2 position) {
    auto& p = S().press;
    if (!p.active) return;
    // Must be computed before the stored position is overwritten on the next line.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // Measured from where the press began, not from the last sample: with a threshold of 10, a
    // press at (0, 0) is no drag at (6, 0) but becomes one at (6, 8).
    if (!p.data.dragging && p.dragTarget && (position - p.data.pressPosition).Length() >= S().dragThreshold) {
        p.data.dragging = true;
        auto dragObject = p.dragTarget.Lock();
        auto pressObject = p.pressTarget.Lock();
        // If one object takes both press and drag, it stays pressed until the release, and the
        // dragging flag then prevents the click.
        if (pressObject && pressObject != dragObject) {
            // The drag takes the pointer over: the pressed control lets go without a click.
            p.data.eligibleForClick = false;
            Deliver<IPointerUpHandler>(pressObject.get(), [&](auto& h) { h.OnPointerUp(p.data); });
            // Without this, OnUp would send the same object a second pointer-up.
            p.pressTarget.Reset();
        }
        Deliver<IBeginDragHandler>(dragObject.get(), [&](auto& h) { h.OnBeginDrag(p.data); });
    }
    // Also runs for the sample that started the drag, so OnDrag follows OnBeginDrag at once.
    if (p.data.dragging) {
        if (auto dragObject = p.dragTarget.Lock())
            Deliver<IDragHandler>(dragObject.get(), [&](auto& h) { h.OnDrag(p.data); });
    }
}

void OnUp(Vector2 position) {
    auto& p = S().press;
    if (!p.active) return;
    // A release at a new place counts as a move first, which can still begin a drag. The targets
    // are locked afterwards because that move may drop the press target.
    if (position != p.data.position) OnMove(position);
    p.active = false;
    // Handlers may destroy what they sit on; hold both objects for the whole release.
    auto pressObject = p.pressTarget.Lock();
    auto dragObject = p.dragTarget.Lock();
    if (pressObject) {
        Deliver<IPointerUpHandler>(pressObject.get(), [&](auto& h) { h.OnPointerUp(p.data); });
        // A click needs the release over the pressed object.
        auto hit = InputRouter::Raycast(position);
        // The raycast follows the pointer-up handlers, so whatever they hid or showed already
        // counts.
        bool over = hit && hit->graphic->GetGameObject().IsChildOf(*pressObject);
        if (over && p.data.eligibleForClick && !p.data.dragging)
            Deliver<IPointerClickHandler>(pressObject.get(), [&](auto& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging && dragObject)
        Deliver<IEndDragHandler>(dragObject.get(), [&](auto& h) { h.OnEndDrag(p.data); });
    p = Press{};
}

void Route() {
    // A handler may post input of its own; walk a copy of this frame's samples.
    auto samples = Input::PointerSamples();
    for (auto& sample : samples) {
        switch (sample.action) {
            case PointerAction::Down: OnDown(sample.position, sample.pointerId); break;
            case PointerAction::Move: OnMove(sample.position); break;
            case PointerAction::Up: OnUp(sample.position); break;
        }
    }
}

}  // namespace

// Repeated calls do nothing, which keeps samples from being routed twice.
void InputRouter::Attach() {
    auto& s = S();
    if (s.attached) return;
    s.attached = true;
    Input::Attach();
    s.input = Input::FrameInput().Connect([] { Route(); });
    s.reset = Loop::OnReset().Connect([] { S().press = Press{}; });
}

// Builds a fresh draw list on each call and reads it backwards, topmost first. The screen point is
// used directly as a world point. Alpha and interactable are not tested here; the returned item
// carries them for the caller.
std::optional<DrawItem> InputRouter::Raycast(Vector2 screenPoint) {
    auto items = DrawList::Build();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->RaycastTarget()) continue;
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        if (it->graphic->GetRectTransform().ContainsWorldPoint(screenPoint)) return *it;
    }
    return std::nullopt;
}

float InputRouter::DragThreshold() { return S().dragThreshold; }
// At 0, the first Move sample after pressing a draggable object starts a drag, even without a
// change of position.
void InputRouter::SetDragThreshold(float pixels) { S().dragThreshold = pixels; }

}  // namespace Platform::UI

