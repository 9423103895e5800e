/*
 * Builds the demonstration's two scenes in code and registers their builders by name.
 * RegisterSceneDemo turns the mode into a flag that each builder hands to its controller. A
 * builder creates an inactive root, puts the canvas, panels and labels on it, adds the controller,
 * wires the button to it and only then activates the root. The dialog builder also prepares one
 * animation group for entering and one for leaving, each pairing a fade with a scale change.
 */
#include "Engine/Scripts/Scenes/Demo/SceneDemo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Scripts/Animations/AnimationGroup.h"
#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"
#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/Scenes/Demo/SceneDemoDialog.h"
#include "Engine/Scripts/Scenes/Demo/SceneDemoScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Korvashane::Engine::Scenes::Demo {

namespace UI = Platform::UI;
using Platform::GameObject;
using Platform::Vector2;

namespace {

// The framework's slow-in, slow-out easing as a keyframe curve over `seconds`.
UI::AnimationCurve EasedCurve(float seconds) {
    // Eight steps make nine keys, since both ends of the curve get one.
    constexpr int Steps = 8;
    auto ease = [](float t) { return Extentions::MiscExtentions::InterpolateAccelerateDeccelerate(t); };
    std::vector<UI::Keyframe> keys;
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        const float h = 0.5f / Steps;
        // The slope is measured half a step to each side of the key; at the ends the window is cut
        // to the range 0 to 1, so the first key measures only 0 to 0.0625. Dividing by seconds
        // matches the stretched time axis: with 0.35 seconds, the key for t = 0.5 sits at 0.175
        // and measures from 0.4375 to 0.5625.
        const float slope = (ease(std::min(1.0f, t + h)) - ease(std::max(0.0f, t - h))) /
                            (std::min(1.0f, t + h) - std::max(0.0f, t - h)) / seconds;
        keys.push_back(UI::Keyframe{t * seconds, ease(t), slope, slope});
    }
    return UI::AnimationCurve(std::move(keys));
}

std::shared_ptr<GameObject> Panel(const char* name, GameObject* parent, Vector2 size, Vector2 position,
                                  Platform::Color color) {
    auto object = GameObject::Create(name, parent);
    object->GetRectTransform().SetSizeDelta(size);
    object->GetRectTransform().SetAnchoredPosition(position);
    object->AddComponent<UI::Image>()->SetColor(color);
    return object;
}

std::shared_ptr<UI::Text> Label(GameObject* parent, const std::string& text, int size) {
    auto object = GameObject::Create("Label", parent);
    // The label stretches over its parent, so callers size the text area by sizing the panel
    // around it.
    object->GetRectTransform().SetStretch();
    auto label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetColor(Platform::Color::Black());
    return label;
}

// Expects an object that already carries an Image, as those from Panel do, because that image
// becomes the button's target graphic.
std::shared_ptr<UI::Button> ButtonOn(GameObject& object) {
    auto button = object.AddComponent<UI::Button>();
    button->SetTargetGraphic(object.GetComponent<UI::Image>().get());
    return button;
}

std::shared_ptr<UI::Canvas> RootCanvas(GameObject& root) {
    auto canvas = root.AddComponent<UI::Canvas>();
    // Both scenes share this reference size, and the sizes and positions in the builders are
    // chosen against it: the status panel takes 900 of the 1080 units of width.
    canvas->SetReferenceResolution(Vector2{1080, 1920});
    return canvas;
}

void BuildScreen(bool scripted) {
    auto root = GameObject::Create(SceneDemoScreenName);
    // The root stays inactive until the last line, so the controller has its canvas, status label
    // and scripted flag before it goes active.
    root->SetActive(false);
    auto canvas = RootCanvas(*root);
    auto background = GameObject::Create("Background", root.get());
    background->GetRectTransform().SetStretch();
    background->AddComponent<UI::Image>()->SetColor(Platform::Color::FromBytes(40, 90, 140));
    auto status = Label(Panel("Status", root.get(), {900, 160}, {0, 400}, {1, 1, 1, 0.9f}).get(), "", 44);
    auto open =
        Panel("OpenButton", root.get(), {600, 180}, {0, -200}, Platform::Color::FromBytes(250, 200, 60));
    Label(open.get(), "Open dialog", 56);
    auto button = ButtonOn(*open);

    auto controller = root->AddComponent<SceneDemoScreen>();
    controller->SetSceneRenderer(canvas.get());
    controller->SetStatus(status.get());
    controller->SetScripted(scripted);
    // The listener holds the controller weakly, so the button does not keep it alive. A click
    // after the controller is gone, or while it is held but no longer alive, does nothing.
    std::weak_ptr<SceneDemoScreen> weak = controller;
    button->OnClick().AddListener([weak] {
        if (auto screen = weak.lock(); screen && screen->IsAlive())
            screen->OpenDialog();
    });
    root->SetActive(true);
}

void BuildDialog(bool scripted) {
    auto root = GameObject::Create(SceneDemoDialogName);
    root->SetActive(false);
    auto canvas = RootCanvas(*root);
    auto shade = GameObject::Create("Shade", root.get());
    shade->GetRectTransform().SetStretch();
    shade->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.5f});
    auto shadeGroup = shade->AddComponent<UI::CanvasGroup>();
    // Shade and window both start fully transparent, so the dialog does not flash up before the
    // enter fade raises them.
    shadeGroup->SetAlpha(0);

    auto window = Panel("Window", root.get(), {800, 600}, {0, 0}, Platform::Color::White());
    auto group = window->AddComponent<UI::CanvasGroup>();
    group->SetAlpha(0);
    Label(Panel("Message", window.get(), {700, 200}, {0, 120}, Platform::Color::White()).get(),
          "Hello from a dialog", 52);
    auto ok =
        Panel("OkButton", window.get(), {400, 150}, {0, -160}, Platform::Color::FromBytes(120, 200, 110));
    Label(ok.get(), "OK", 56);
    auto button = ButtonOn(*ok);

    auto fadeIn = window->AddComponent<Animations::CanvasAlphaAnimation>();
    // One fade drives both groups, which keeps the shade in step with the window, while the scale
    // below touches the window alone.
    fadeIn->SetTarget({group.get(), shadeGroup.get()});
    fadeIn->SetAnimationParams({1, true, 0});
    fadeIn->SetAnimationCurve(EasedCurve(0.35f));
    auto grow = window->AddComponent<Animations::ScaleAnimation>();
    grow->SetTarget({&window->GetTransform()});
    grow->SetAnimationParams({{1, 1, 1}, true, {0.7f, 0.7f, 1}});
    // Same length as the fade's curve, so both halves of the entrance end together; the exit pair
    // likewise shares 0.25 seconds.
    grow->SetAnimationCurve(EasedCurve(0.35f));
    auto enter = window->AddComponent<Animations::AnimationGroup>();
    enter->SetAnimations({fadeIn.get(), grow.get()});

    auto fadeOut = window->AddComponent<Animations::CanvasAlphaAnimation>();
    fadeOut->SetTarget({group.get(), shadeGroup.get()});
    fadeOut->SetAnimationParams({0, false, 0});
    fadeOut->SetAnimationCurve(EasedCurve(0.25f));
    auto shrink = window->AddComponent<Animations::ScaleAnimation>();
    shrink->SetTarget({&window->GetTransform()});
    // Unlike the enter parameters, the exit ones leave the flag false and give no meaningful
    // starting value. The z scale stays 1 throughout.
    shrink->SetAnimationParams({{0.8f, 0.8f, 1}, false, {}});
    shrink->SetAnimationCurve(EasedCurve(0.25f));
    auto exit = window->AddComponent<Animations::AnimationGroup>();
    exit->SetAnimations({fadeOut.get(), shrink.get()});

    auto controller = root->AddComponent<SceneDemoDialog>();
    controller->SetSceneRenderer(canvas.get());
    controller->SetScripted(scripted);
    // The order matters: the entering group comes first, and both have the same type, so a swap
    // would still compile.
    controller->SetAnimations(enter.get(), exit.get());
    std::weak_ptr<SceneDemoDialog> weak = controller;
    button->OnClick().AddListener([weak] {
        if (auto dialog = weak.lock(); dialog && dialog->IsAlive())
            dialog->Close("ok");
    });
    root->SetActive(true);
}

}  // namespace

// The builders capture the flag by value, so they stay valid when the registry runs them after
// this function has returned.
void RegisterSceneDemo(SceneDemoMode mode) {
    const bool scripted = mode == SceneDemoMode::Scripted;
    Platform::SceneRegistry::Register(SceneDemoScreenName,
                                      [scripted](Platform::Scene) { BuildScreen(scripted); });
    Platform::SceneRegistry::Register(SceneDemoDialogName,
                                      [scripted](Platform::Scene) { BuildDialog(scripted); });
}

}  // namespace Korvashane::Engine::Scenes::Demo
