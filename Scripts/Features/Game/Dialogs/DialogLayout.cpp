/*
 * Builds dialog scenes in code, from the canvas down to the captions. Begin makes the root, the
 * optional shade and the window with its two animations. The caller then adds its parts under the
 * window and its controller to the root, and Finish hands over the canvas and the animations and
 * switches the root on. The part builders rest on one another: labels, buttons and the balance
 * place their objects with Child and fill them with AddImage or AddText.
 */
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"

#include "Engine/Scripts/Animations/AnimationGroup.h"
#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"
#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"

namespace Korvashane::Tessaline::Features::Game::DialogLayout {

namespace UI = Platform::UI;
namespace Animations = Korvashane::Engine::Animations;
using Platform::GameObject;
using Platform::Vector2;

namespace {

// Puts a fade, a scale and a group that joins them on the window, and returns the group. Begin
// calls it once per direction, so the window carries two separate sets of animation components. A
// null shadeGroup means that only the window fades.
Platform::ObjectRef<Animations::AbstractAnimation> Transition(GameObject& window, UI::CanvasGroup& windowGroup,
                                                             UI::CanvasGroup* shadeGroup, bool enter) {
    const float seconds = enter ? EnterSeconds : ExitSeconds;
    // The duration lies in the curve's end point: it reaches 1 at 0.3 s when entering and at 0.22
    // s when leaving. Fade and scale share the curve, so they end together.
    const auto curve = UI::AnimationCurve::EaseInOut(0, 0, seconds, 1);
    auto fade = window.AddComponent<Animations::CanvasAlphaAnimation>();
    std::vector<Platform::ObjectRef<UI::CanvasGroup>> groups{&windowGroup};
    if (shadeGroup)
        groups.emplace_back(shadeGroup);
    fade->SetTarget(groups);
    fade->SetAnimationParams(enter ? Animations::CanvasAlphaAnimation::Parameters{1, true, 0}
                                   : Animations::CanvasAlphaAnimation::Parameters{0, false, 0});
    fade->SetAnimationCurve(curve);
    auto scale = window.AddComponent<Animations::ScaleAnimation>();
    scale->SetTarget({&window.GetTransform()});
    // An 860 by 620 window enters from 645 by 465 (0.75) and leaves towards 731 by 527 (0.85).
    // Depth keeps the scale 1.
    scale->SetAnimationParams(enter ? Animations::ScaleAnimation::Parameters{{1, 1, 1}, true, {0.75f, 0.75f, 1}}
                                    : Animations::ScaleAnimation::Parameters{{0.85f, 0.85f, 1}, false, {}});
    scale->SetAnimationCurve(curve);
    auto group = window.AddComponent<Animations::AnimationGroup>();
    group->SetAnimations({fade.get(), scale.get()});
    return group.get();
}

}  // namespace

Dialog Begin(const std::string& sceneName, Vector2 size, const char* panelSprite, Shade shade) {
    Dialog dialog;
    dialog.root = GameObject::Create(sceneName);
    // Switched off before the first component is added, so what is added up to Finish does not
    // start on a half-built dialog.
    dialog.root->SetActive(false);
    dialog.canvas = dialog.root->AddComponent<UI::Canvas>();
    dialog.canvas->SetReferenceResolution(ReferenceResolution);
    // Weighs width and height equally when the canvas is scaled from the reference resolution.
    dialog.canvas->SetMatchWidthOrHeight(0.5f);

    std::shared_ptr<UI::CanvasGroup> shadeGroup;
    if (shade == Shade::Dim) {
        // The shade takes every tap outside the window, so nothing below the dialog reacts.
        auto shadeObject = GameObject::Create("Shade", dialog.root.get());
        shadeObject->GetRectTransform().SetStretch();
        // Added directly and not through AddImage, whose default would turn raycasts off and let
        // the taps through.
        shadeObject->AddComponent<UI::Image>()->SetColor({0.05f, 0.04f, 0.12f, 0.62f});
        shadeGroup = shadeObject->AddComponent<UI::CanvasGroup>();
        shadeGroup->SetAlpha(0);
    }
    dialog.window = Child(*dialog.root, "Window", {0, 0}, size);
    // The panel takes taps only when there is a shade; with Shade::None it lets them pass to what
    // lies below.
    if (panelSprite)
        AddImage(*dialog.window, panelSprite, Colors::Light, shade == Shade::Dim);
    auto windowGroup = dialog.window->AddComponent<UI::CanvasGroup>();
    // Window and shade start invisible and rely on the enter animation to show them. A dialog that
    // drops that animation must set the window's alpha to 1 itself, as the toast does.
    windowGroup->SetAlpha(0);
    dialog.enter = Transition(*dialog.window, *windowGroup, shadeGroup.get(), true);
    dialog.exit = Transition(*dialog.window, *windowGroup, shadeGroup.get(), false);
    return dialog;
}

// Replace dialog.enter or dialog.exit before this call: the controller gets its own references, so
// later changes to the struct do not reach it.
void Finish(Dialog& dialog, TessalineSceneController& controller) {
    controller.SetSceneRenderer(dialog.canvas.get());
    controller.SetSceneTransitions(dialog.enter, dialog.exit);
    dialog.root->SetActive(true);
}

std::shared_ptr<GameObject> Child(GameObject& parent, const char* name, Vector2 position, Vector2 size,
                                  Vector2 anchor) {
    auto object = GameObject::Create(name, &parent);
    auto& rect = object->GetRectTransform();
    // Both anchors are the same point, so the size delta is the object's full size and the
    // position is an offset from that point. With the default centre anchor, {0, -200} lies 200
    // units below the parent's centre.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

std::shared_ptr<UI::Image> AddImage(GameObject& object, const std::string& sprite, Platform::Color color,
                                    bool raycast) {
    auto image = object.AddComponent<UI::Image>();
    // With no sprite name the image stays a plain area of the given color.
    if (!sprite.empty())
        image->SetSprite(UI::Sprite::Load(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

std::shared_ptr<UI::Text> AddText(GameObject& object, const std::string& text, int size, Platform::Color color) {
    auto label = object.AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetStyle(UI::FontStyle::Bold);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Text never takes taps, so a caption does not keep them from the button face beneath it.
    label->SetRaycastTarget(false);
    return label;
}

std::shared_ptr<UI::Text> Label(GameObject& parent, const char* name, const std::string& text, int fontSize,
                                Vector2 position, Vector2 size, Platform::Color color) {
    auto object = Child(parent, name, position, size);
    auto label = AddText(*object, text, fontSize, color);
    // Only labels are set to wrap here; captions and the balance number come straight from
    // AddText.
    label->SetWrapLines(true);
    return label;
}

ButtonParts MakeButtonParts(GameObject& parent, const char* name, Vector2 position, Vector2 size,
                            Platform::Color color, const std::string& caption, const char* sprite, int captionSize) {
    ButtonParts parts;
    parts.object = Child(parent, name, position, size);
    // A null sprite becomes an empty string, since a std::string must not be built from null;
    // AddImage then skips the loading. The face takes raycasts because it is the part that
    // receives the taps.
    auto face = AddImage(*parts.object, sprite ? sprite : "", color, true);
    parts.button = parts.object->AddComponent<UI::Button>();
    parts.button->SetTargetGraphic(Platform::ObjectRef<UI::Graphic>(std::static_pointer_cast<UI::Graphic>(face)));
    parts.group = parts.object->AddComponent<UI::CanvasGroup>();
    // Without a caption no child is made, as for a close button that is only an icon. A caption
    // has the button's size and sits 4 units higher.
    if (!caption.empty())
        AddText(*Child(*parts.object, "Caption", {0, 4}, size), caption, captionSize, Colors::Light);
    return parts;
}

Balance MakeBalance(GameObject& parent, Vector2 position) {
    Balance balance;
    // Wide enough for the largest balance ("2,147,483,647") to stay clear of the coin icon.
    balance.object = Child(parent, "Balance", position, {500, 110});
    AddImage(*balance.object, "Sprites/Dialogs/Pill", {0.16f, 0.13f, 0.30f, 0.85f});
    balance.icon = Child(*balance.object, "CoinIcon", {-200, 0}, {100, 100});
    AddImage(*balance.icon, "Sprites/Coins/Coin");
    // Measured from the pill's centre, the icon covers -250 to -150 and the text -145 to 245,
    // which leaves 5 units between them and 5 to the pill's right edge at 250. Shows "0" until the
    // owner sets a number.
    balance.text = AddText(*Child(*balance.object, "Text", {50, 0}, {390, 90}), "0", 52, Colors::Light);
    return balance;
}

}  // namespace Korvashane::Tessaline::Features::Game::DialogLayout
