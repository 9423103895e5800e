#pragma once
// The registry of bottle templates: the base bottle and the bottle of the chosen style. The
// board and the lightbulb dialog make every bottle view from GetBottleViewReference().
#include <memory>
#include <mutex>
#include <string_view>

#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Features/Game/Views/BottleView.h"

namespace Korvashane::Tessaline::Features::Game {

class GamesResourcesReferences {
public:
    static void Create();
    // Forgets the instance; the templates stay where they are.
    static void Destroy();
    static std::shared_ptr<GamesResourcesReferences> GetInstance();

    void SetReferencesHandler(Platform::Transform& transform);
    // Moves the template under the handler, keeping its world position.
    void SetBaseBottleViewReference(const std::shared_ptr<BottleView>& bottleView);
    // The style "Bottles/<id>"; an id without a template leaves the current one in place. An
    // id that may not name a resource is refused with a warning and the default style is used.
    void SetCustomBottleViewReference(std::string_view id);
    void ClearCustomBottleViewReference();
    std::shared_ptr<BottleView> GetBottleViewReference() const;

private:
    static std::mutex s_syncRoot;
    static std::shared_ptr<GamesResourcesReferences> s_instance;

    Platform::ObjectRef<Platform::Transform> _referencesHandler;
    Platform::ObjectRef<BottleView> _baseBottleViewReference;
    Platform::ObjectRef<BottleView> _customBottleViewReference;
};

}  // namespace Korvashane::Tessaline::Features::Game
