/*
 * Holds one registry for the whole process and decides which bottle template new bottles are made
 * from: the custom one while it exists, otherwise the base one. Create() must come before
 * GetInstance() is of use, and the handler should be set before the templates that are to be
 * parented under it. The mutex covers only the instance pointer, not the references inside the
 * registry.
 */
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"

#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Scripts/Features/Game/Views/BottleTemplate.h"
#include "Scripts/Features/Game/Views/ResourceIds.h"

namespace Korvashane::Tessaline::Features::Game {

std::mutex GamesResourcesReferences::s_syncRoot;
std::shared_ptr<GamesResourcesReferences> GamesResourcesReferences::s_instance;

// A repeated call keeps the existing registry and its references.
void GamesResourcesReferences::Create() {
    std::lock_guard lock(s_syncRoot);
    if (!s_instance)
        s_instance = std::make_shared<GamesResourcesReferences>();
}

// Callers that still hold the shared pointer keep the old registry alive; the next Create() makes
// a new, empty one.
void GamesResourcesReferences::Destroy() {
    std::lock_guard lock(s_syncRoot);
    s_instance.reset();
}

// Null before Create() and after Destroy().
std::shared_ptr<GamesResourcesReferences> GamesResourcesReferences::GetInstance() {
    std::lock_guard lock(s_syncRoot);
    return s_instance;
}

void GamesResourcesReferences::SetReferencesHandler(Platform::Transform& transform) {
    _referencesHandler = transform;
}

void GamesResourcesReferences::SetBaseBottleViewReference(const std::shared_ptr<BottleView>& bottleView) {
    // Without a handler the view stays where it is but is still stored as the base.
    if (bottleView && _referencesHandler)
        bottleView->GetGameObject().SetParent(&_referencesHandler->GetGameObject(), Platform::KeepWorld::Yes);
    _baseBottleViewReference = bottleView;
}

void GamesResourcesReferences::SetCustomBottleViewReference(std::string_view id) {
    std::string styleId(id);
    // For example "../x" fails on its dots and slash, and an empty id fails too.
    if (!ResourceIds::IsValid(styleId)) {
        Platform::Log::Warning("Bottle style id refused, the default style is used: \"" + styleId + "\"");
        styleId = BottleTemplate::DefaultId;
    }
    auto loaded = BottleTemplate::Load(styleId);
    // Loading comes before clearing, so a failed load leaves the current style usable.
    if (!loaded)
        return;
    ClearCustomBottleViewReference();
    auto* parent = _referencesHandler ? &_referencesHandler->GetGameObject() : nullptr;
    _customBottleViewReference = loaded->BuildBottleView(parent, styleId);
}

void GamesResourcesReferences::ClearCustomBottleViewReference() {
    // The view may already be gone, in which case only the reference is dropped.
    if (auto custom = _customBottleViewReference.Lock())
        custom->GetGameObject().Destroy();
    _customBottleViewReference.Reset();
}

std::shared_ptr<BottleView> GamesResourcesReferences::GetBottleViewReference() const {
    if (auto custom = _customBottleViewReference.Lock())
        return custom;
    return _baseBottleViewReference.Lock();
}

}  // namespace Korvashane::Tessaline::Features::Game
