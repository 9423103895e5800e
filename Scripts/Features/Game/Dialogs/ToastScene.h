/*
 * Carries a message from OpenScene to the toast's label by way of the scene arguments. Build hands
 * the label to the controller, and OnCreateScene fills it and starts the timer that closes the
 * scene.
 */
#pragma once
// A short message that closes itself after two seconds of real time, so it also goes away
// while the game's time stands still.
#include <optional>
#include <string>

#include "Engine/Scripts/ArgsBundle.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"

namespace Korvashane::Tessaline::Features::Game {

class ToastScene : public TessalineSceneController {
public:
    static constexpr const char* Endpoint = "Toast";
    // Counted from OnCreateScene, not from the call that opens the toast.
    static constexpr float ShowSeconds = 2.0f;
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    // The constructor stores an optional string and Message asks for that same type under the same
    // key, so the two must change together. Arguments without a message give nullopt.
    class OpenSceneArgs : public Korvashane::Engine::ArgsBundle {
    public:
        explicit OpenSceneArgs(std::string message) { Set("", std::optional<std::string>(std::move(message))); }
        static std::optional<std::string> Message(const Korvashane::Engine::ArgsBundle& args) {
            return args.Get<std::optional<std::string>>("", std::nullopt);
        }
    };

    static bool OpenScene(const std::string& message);
    static void Register();
    static void Build(Platform::Scene scene);

    // Build calls this before Finish; OnCreateScene skips the text when no label is set, but still
    // closes the toast on time.
    void SetMessageText(Platform::ObjectRef<Platform::UI::Text> text) { _messageText = std::move(text); }

protected:
    void OnCreateScene() override;

private:
    Platform::ObjectRef<Platform::UI::Text> _messageText;
};

}  // namespace Korvashane::Tessaline::Features::Game
