#pragma once
// Scenes for the scene manager's scenario tests: controllers that record their hooks into one
// shared journal, and builders registered with the platform's scene registry.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/Async/TransitionInstruction.h"
#include "Engine/Scripts/Scenes/ISceneTransition.h"
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Canvas.h"

namespace SceneTests {

using Korvashane::Engine::Scenes::SceneAttributes;
using Korvashane::Engine::Scenes::SceneController;
using Korvashane::Engine::Scenes::SceneNode;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline std::vector<std::string> EntriesOf(const std::string& scene) {
    std::vector<std::string> out;
    for (auto& entry : Journal())
        if (entry.rfind(scene + ":", 0) == 0)
            out.push_back(entry.substr(scene.size() + 1));
    return out;
}

class RecordingScene : public SceneController {
public:
    std::shared_ptr<SceneController> lastDialog;
    bool gotDialogResult = false;
    std::vector<std::string> lastChildren;
    int argsSeenAtCreate = -1;

    using SceneController::OnBackButtonPressed;

protected:
    void Record(const std::string& what) { Journal().push_back(GetGameObject().Name() + ":" + what); }
    void RecordDead(const std::string& what) { Journal().push_back(_name + ":" + what); }

    void OnCreateScene() override {
        _name = GetGameObject().Name();
        argsSeenAtCreate = Args()->Get<int>("", -1);
        Record("Create");
    }
    void OnDestroyScene() override { RecordDead("Destroy"); }
    void OnStartScene() override { Record("Start"); }
    void OnEnableSecene() override { Record("Enable"); }
    void OnDisableScene() override { RecordDead("Disable"); }
    void OnEnteredScene() override { Journal().push_back(GetGameObject().Name() + ":Entered"); }
    void OnExitScene() override { RecordDead("Exit"); }
    void OnBackButtonPressed() override { Record("Back"); }
    void OnResumeScene() override { Record("Resume"); }
    void OnSceneFocus(bool focus) override { Record(focus ? "Focus on" : "Focus off"); }
    void OnReceiveSceneArgs() override { Record("Args"); }
    void OnDialogResult(const std::shared_ptr<SceneController>& dialog) override {
        gotDialogResult = true;
        lastDialog = dialog;
        Record("Result");
    }
    void OnChildHierarchyChanged(const std::vector<std::shared_ptr<SceneNode>>& children) override {
        lastChildren.clear();
        std::string text = "Children";
        for (auto& child : children) {
            lastChildren.push_back(child->Endpoint());
            text += " " + child->Endpoint();
        }
        Record(text);
    }

private:
    std::string _name;
};

class ScreenScene : public RecordingScene {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("Screen"); }
};
class OtherScreenScene : public RecordingScene {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("OtherScreen"); }
};
class ChildScreenScene : public RecordingScene {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("ChildScreen"); }
};
class DialogScene : public RecordingScene {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("Dialog"); }
};
class OtherDialogScene : public RecordingScene {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("OtherDialog"); }
};
class InnerDialogScene : public RecordingScene {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("InnerDialog"); }
};
class NoAttributesScene : public RecordingScene {};

// Enter and exit transitions that the test completes by hand.
class ManualTransitionScene : public RecordingScene, public Korvashane::Engine::Scenes::ISceneTransition {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("ManualDialog"); }

    std::shared_ptr<Korvashane::Engine::Async::TransitionInstruction> enter;
    std::shared_ptr<Korvashane::Engine::Async::TransitionInstruction> exit;
    std::string fromScene = "?";
    std::string toScene = "?";

    std::shared_ptr<Korvashane::Engine::Async::TransitionInstruction> SceneIn(
        const std::string& from) override {
        fromScene = from;
        enter = std::make_shared<Korvashane::Engine::Async::TransitionInstruction>();
        return enter;
    }
    std::shared_ptr<Korvashane::Engine::Async::TransitionInstruction> SceneOut(
        const std::string& to) override {
        toScene = to;
        exit = std::make_shared<Korvashane::Engine::Async::TransitionInstruction>();
        return exit;
    }
};

// The root is built inactive and woken last, so the controller sees its canvas when it wakes.
template <typename Controller>
void RegisterScene(const std::string& name, int sortingOrder = 0) {
    Platform::SceneRegistry::Register(name, [name, sortingOrder](Platform::Scene) {
        auto root = Platform::GameObject::Create(name);
        root->SetActive(false);
        auto canvas = root->AddComponent<Platform::UI::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        auto controller = root->AddComponent<Controller>();
        controller->SetSceneRenderer(canvas);
        root->SetActive(true);
    });
}

template <typename Controller>
std::shared_ptr<Controller> ControllerOf(const std::string& sceneName) {
    auto object = Platform::GameObject::Find(sceneName);
    return object ? object->GetComponent<Controller>() : nullptr;
}

}  // namespace SceneTests
