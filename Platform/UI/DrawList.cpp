/*
 * Flattens the scenes' object trees into one back-to-front list of graphics. Walk descends
 * depth-first and passes canvas, group effect and clip down by value, so what one branch changes
 * does not reach its siblings. Graphics collect in layers, which Build then sorts and joins. The
 * items hold borrowed pointers, so a list should not outlive the objects it names.
 */
#include "Platform/UI/DrawList.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Hierarchy.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectMask.h"

namespace Platform::UI {
namespace {

struct Layer {
    int order;
    int sequence;
    std::vector<DrawItem> items;
};

struct Walk {
    std::vector<Layer> layers;
    int sequence = 0;

    // The layer is an index, not a reference, because push_back may move the layers; -1 means no
    // canvas yet, and graphics found there are left out.
    void Visit(GameObject& object, int layer, Canvas* canvas, CanvasGroup::Effect effect, std::optional<Rect> clip) {
        if (!object.ActiveSelf()) return;
        for (auto& c : object.Components()) {
            if (!c->Enabled() || !c->IsAlive()) continue;
            if (auto* cv = dynamic_cast<Canvas*>(c.get())) {
                // A nested canvas without its own sorting stays in the parent's layer, yet still
                // becomes the canvas named in the items below it.
                if (!canvas || cv->OverrideSorting()) {
                    layers.push_back(Layer{cv->SortingOrder(), sequence++, {}});
                    layer = static_cast<int>(layers.size()) - 1;
                }
                canvas = cv;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                // The reset comes before this group's own values are applied, so they still count.
                // Otherwise alphas multiply: 0.5 inside 0.5 gives 0.25.
                if (group->IgnoreParentGroups()) effect = {};
                effect.alpha *= group->Alpha();
                effect.interactable = effect.interactable && group->Interactable();
                effect.blocksRaycasts = effect.blocksRaycasts && group->BlocksRaycasts();
            } else if (dynamic_cast<RectMask*>(c.get())) {
                Rect r = object.GetRectTransform().WorldRect();
                if (clip) {
                    Vector2 mn{std::max(r.x, clip->x), std::max(r.y, clip->y)};
                    Vector2 mx{std::min(r.Max().x, clip->Max().x), std::min(r.Max().y, clip->Max().y)};
                    // Keeps disjoint masks from giving a negative size: x ranges 0 to 10 and 20 to
                    // 30 give mn.x 20 and mx.x 10, and raising the latter to 20 leaves width 0.
                    r = Rect::MinMax(mn, {std::max(mn.x, mx.x), std::max(mn.y, mx.y)});
                }
                clip = r;
            }
        }
        if (layer >= 0) {
            // A second pass, so that a canvas, group or mask affects graphics on its own object
            // whatever the component order.
            for (auto& c : object.Components()) {
                if (!c->Enabled() || !c->IsAlive()) continue;
                if (auto* g = dynamic_cast<Graphic*>(c.get()))
                    layers[static_cast<std::size_t>(layer)].items.push_back(
                        DrawItem{g, canvas, layers[static_cast<std::size_t>(layer)].order, effect.alpha,
                                 effect.interactable, effect.blocksRaycasts, clip});
            }
        }
        for (auto& child : object.Children()) Visit(*child, layer, canvas, effect, clip);
    }
};

}  // namespace

std::vector<DrawItem> DrawList::Build() {
    Walk walk;
    for (auto& scene : detail::Hierarchy::AllScenes())
        for (auto& root : scene->roots) walk.Visit(*root, -1, nullptr, {}, std::nullopt);
    // Must be stable: layers of equal order keep the order in which the walk met them.
    std::stable_sort(walk.layers.begin(), walk.layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<DrawItem> items;
    for (auto& layer : walk.layers) items.insert(items.end(), layer.items.begin(), layer.items.end());
    return items;
}

}  // namespace Platform::UI
