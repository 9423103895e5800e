/*
 * Combines the canvas groups from an object up to its topmost ancestor: two alphas of 0.5 give
 * 0.25.
 */
#include "Platform/UI/CanvasGroup.h"

#include "Platform/Core/GameObject.h"

namespace Platform::UI {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (auto* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (auto& g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            effect.alpha *= g->_alpha;
            effect.interactable = effect.interactable && g->_interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && g->_blocksRaycasts;
            // Stops only after this object's other groups have counted too; just the ancestors are
            // left out.
            stop = stop || g->_ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace Platform::UI
