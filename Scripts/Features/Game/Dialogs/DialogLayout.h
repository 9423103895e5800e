#pragma once
// Building blocks of the game's dialog scenes: a root with its canvas above a dimming shade, a
// window panel that fades and grows in and fades and shrinks out, and the usual parts (labels,
// images, buttons). Every dialog is built inactive and activated by Finish, so its controller
// wakes with its canvas and its parts in place.
#include <memory>
#include <string>

#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Vector2.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineSceneController;

namespace DialogLayout {

inline constexpr Platform::Vector2 ReferenceResolution{1080, 1920};
inline constexpr float EnterSeconds = 0.3f;
inline constexpr float ExitSeconds = 0.22f;

namespace Colors {
inline constexpr Platform::Color Text{0.24f, 0.20f, 0.36f, 1};
inline constexpr Platform::Color Light{1, 1, 1, 1};
inline constexpr Platform::Color Green{0.33f, 0.76f, 0.42f, 1};
inline constexpr Platform::Color Orange{0.98f, 0.62f, 0.20f, 1};
inline constexpr Platform::Color Blue{0.25f, 0.58f, 0.95f, 1};
inline constexpr Platform::Color Red{0.90f, 0.33f, 0.36f, 1};
inline constexpr Platform::Color Grey{0.62f, 0.62f, 0.70f, 1};
}  // namespace Colors

struct Dialog {
    std::shared_ptr<Platform::GameObject> root;
    std::shared_ptr<Platform::UI::Canvas> canvas;
    // Where the dialog's own parts go; it is what the animations move.
    std::shared_ptr<Platform::GameObject> window;
    Platform::ObjectRef<Korvashane::Engine::Animations::AbstractAnimation> enter;
    Platform::ObjectRef<Korvashane::Engine::Animations::AbstractAnimation> exit;
};

enum class Shade { Dim, None };

// The root named after the scene, inactive; a window of `size` with the panel sprite when
// `panelSprite` is given (else a bare content area).
Dialog Begin(const std::string& sceneName, Platform::Vector2 size, const char* panelSprite = "Sprites/Dialogs/Panel",
             Shade shade = Shade::Dim);
// Hands the canvas and the animations to the controller, then activates the root.
void Finish(Dialog& dialog, TessalineSceneController& controller);

std::shared_ptr<Platform::GameObject> Child(Platform::GameObject& parent, const char* name, Platform::Vector2 position,
                                            Platform::Vector2 size, Platform::Vector2 anchor = {0.5f, 0.5f});
std::shared_ptr<Platform::UI::Image> AddImage(Platform::GameObject& object, const std::string& sprite,
                                              Platform::Color color = Colors::Light, bool raycast = false);
std::shared_ptr<Platform::UI::Text> AddText(Platform::GameObject& object, const std::string& text, int size,
                                            Platform::Color color = Colors::Text);
std::shared_ptr<Platform::UI::Text> Label(Platform::GameObject& parent, const char* name, const std::string& text,
                                          int fontSize, Platform::Vector2 position, Platform::Vector2 size,
                                          Platform::Color color = Colors::Text);

// A button with a face sprite tinted `color`, an optional caption and its canvas group.
template <typename TView = ButtonView>
std::shared_ptr<TView> MakeButton(Platform::GameObject& parent, const char* name, Platform::Vector2 position,
                                  Platform::Vector2 size, Platform::Color color, const std::string& caption,
                                  const char* sprite = "Sprites/UI/Button", int captionSize = 54);

// Shared by MakeButton: the object with its face, button and group, without the view.
struct ButtonParts {
    std::shared_ptr<Platform::GameObject> object;
    std::shared_ptr<Platform::UI::Button> button;
    std::shared_ptr<Platform::UI::CanvasGroup> group;
};
ButtonParts MakeButtonParts(Platform::GameObject& parent, const char* name, Platform::Vector2 position,
                            Platform::Vector2 size, Platform::Color color, const std::string& caption,
                            const char* sprite, int captionSize);

template <typename TView>
std::shared_ptr<TView> MakeButton(Platform::GameObject& parent, const char* name, Platform::Vector2 position,
                                  Platform::Vector2 size, Platform::Color color, const std::string& caption,
                                  const char* sprite, int captionSize) {
    auto parts = MakeButtonParts(parent, name, position, size, color, caption, sprite, captionSize);
    auto view = parts.object->AddComponent<TView>();
    view->SetParts(parts.button, parts.group);
    return view;
}

// The coin balance: a pill with the coin icon and the number.
struct Balance {
    std::shared_ptr<Platform::GameObject> object;
    std::shared_ptr<Platform::GameObject> icon;
    std::shared_ptr<Platform::UI::Text> text;
};
Balance MakeBalance(Platform::GameObject& parent, Platform::Vector2 position);

}  // namespace DialogLayout
}  // namespace Korvashane::Tessaline::Features::Game
