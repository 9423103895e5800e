/*
 * Registers a scene under a fixed name, with a canvas, a dark background and a controller that
 * notes each dialog reporting back to it. Register has to run before the scene is loaded. Find
 * then hands out the live controller, which a test can pass as the owner of a dialog and whose
 * closedDialogs it can read afterwards.
 */
#pragma once
// A plain screen that opens the dialogs under test, as the game screen would, and writes down
// the dialogs that closed under it.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"

namespace EconomyTests {

class HostScreen : public Korvashane::Engine::Scenes::SceneController {
public:
    static constexpr const char* Name = "EconomyHost";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Name);
    }

    static void Register() {
        Platform::SceneRegistry::Register(Name, [](Platform::Scene) {
            auto root = Platform::GameObject::Create(Name);
            // The root stays inactive until the controller has its canvas, so nothing on it starts
            // half built.
            root->SetActive(false);
            auto canvas = root->AddComponent<Platform::UI::Canvas>();
            canvas->SetReferenceResolution(Platform::Vector2{1080, 1920});
            auto back = Platform::GameObject::Create("Background", root.get());
            back->GetRectTransform().SetStretch();
            back->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color::FromBytes(20, 30, 40));
            root->AddComponent<HostScreen>()->SetSceneRenderer(canvas.get());
            root->SetActive(true);
        });
    }
    static std::shared_ptr<HostScreen> Find() {
        auto object = Platform::GameObject::Find(Name);
        return object ? object->GetComponent<HostScreen>() : nullptr;
    }

    std::vector<std::string> closedDialogs;

protected:
    void OnCreateScene() override {}
    void OnDestroyScene() override {}
    void OnDialogResult(const std::shared_ptr<SceneController>& dialog) override {
        // A null dialog still leaves an entry, so the list keeps one line per result in order of
        // arrival.
        closedDialogs.push_back(dialog ? dialog->SceneName() : std::string("(failed)"));
    }
};

}  // namespace EconomyTests
