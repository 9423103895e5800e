/*
 * Builds the playable board in code: application, water pool, bottle templates, canvas, ribbon,
 * two bottle rows, buttons and status text. Small helpers make the placed objects, images, labels
 * and buttons, and Build joins them. The order matters: the default bottle template is needed by
 * the pool and the registry, and the view parts must exist before the controller binds them to the
 * model. The user data gateway is shared between the chosen styles and the model.
 */
#include "Scripts/Features/Game/Dev/DevBoardScene.h"

#include <string>

#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Dev/DevBoardApplication.h"
#include "Scripts/Features/Game/Dev/DevBoardController.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Scripts/Features/Game/Views/BottleTemplate.h"
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"
#include "Scripts/Features/Game/Views/WaterViewPool.h"
#include "Scripts/Features/Game/Widgets/BackgroundView.h"
#include "Scripts/Features/Game/Widgets/GameButtonView.h"
#include "Scripts/Features/Game/Widgets/RibbonView.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Platform::GameObject;
using Platform::Vector2;
namespace UI = Platform::UI;

// Reference layout: a tall portrait canvas wide enough for a crowded row of bottles.
constexpr Vector2 ReferenceResolution{1242, 2208};
// As wide as the reference canvas, so a row can use the full width.
constexpr float RowWidth = 1242;
constexpr float RowHeight = 580;
constexpr float BottleSpacing = 34;

// Makes a child of fixed size. Both anchors are the same point, so the size is taken as it is and
// the position is an offset from that point of the parent: anchor {0.5, 1} with {0, -200} lies 200
// below the middle of the top edge.
std::shared_ptr<GameObject> Child(GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                                  Vector2 size) {
    auto object = GameObject::Create(name, &parent);
    auto& rect = object->GetRectTransform();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// A null sprite name skips the load and leaves a plain image, as the background needs before its
// style is set. Raycast decides whether the image catches taps; here just the button faces do.
std::shared_ptr<UI::Image> AddImage(GameObject& object, const char* sprite, Platform::Color color,
                                    bool raycast) {
    auto image = object.AddComponent<UI::Image>();
    if (sprite)
        image->SetSprite(UI::Sprite::Load(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

std::shared_ptr<UI::Text> AddText(GameObject& object, const std::string& text, int size,
                                  Platform::Color color) {
    auto label = object.AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetStyle(UI::FontStyle::Bold);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Labels let taps through, so text lying over a button does not block it.
    label->SetRaycastTarget(false);
    return label;
}

// Builds a round button with an icon and a caption. The face takes the taps, Button handles the
// press, and GameButtonView is the part handed to the controller. The position x is measured from
// the middle of the bar.
std::shared_ptr<GameButtonView> MakeButton(GameObject& parent, const char* name, float x, const char* icon,
                                           Platform::Color color, const char* caption) {
    auto object = Child(parent, name, {0.5f, 0.5f}, {x, 0}, {190, 190});
    auto face = AddImage(*object, "Sprites/UI/ButtonRound", color, true);
    auto button = object->AddComponent<UI::Button>();
    button->SetTargetGraphic(Platform::ObjectRef<UI::Graphic>(std::static_pointer_cast<UI::Graphic>(face)));
    auto group = object->AddComponent<UI::CanvasGroup>();
    // An anchor of 0.55 on a face 190 high puts the icon 9.5 above the middle.
    auto iconObject = Child(*object, "Icon", {0.5f, 0.55f}, {0, 0}, {96, 96});
    AddImage(*iconObject, icon, Platform::Color::White(), false);
    // Anchored to the bottom edge and moved down 44, so the caption hangs under the face.
    auto label = Child(*object, "Caption", {0.5f, 0}, {0, -44}, {260, 56});
    AddText(*label, caption, 38, {1, 1, 1, 0.92f});
    auto view = object->AddComponent<GameButtonView>();
    view->SetParts(button, group);
    return view;
}

// Keeps an application that is already running and makes the development one just when there is
// none. A failed start is logged and the build goes on, which is why later users test App() for
// null.
void EnsureApplication() {
    if (Korvashane::Engine::KvApplication::Instance())
        return;
    try {
        Korvashane::Engine::KvApplication::Initialize<DevBoardApplication>();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
}

// Creates the water pool if there is none. An existing pool keeps the template it has, and the
// bottle passed in is then ignored.
void EnsurePool(const BottleTemplate& bottle) {
    if (WaterViewPool::Instance())
        return;
    auto poolObject = GameObject::Create("WaterViewPool");
    auto pool = poolObject->AddComponent<WaterViewPool>();
    auto templateHolder = GameObject::Create("Template", poolObject.get());
    // The holder is switched off before the template is built under it, so the template itself
    // does not show as water in the scene.
    templateHolder->SetActive(false);
    // The pool gets its template before Initialize, so it has something to copy from.
    pool->SetWaterViewRef(bottle.BuildWaterView(templateHolder.get()));
    pool->Initialize();
}

}  // namespace

// The builder and the build list entry share one name, which ties the listed scene to the code
// that fills it.
int DevBoardScene::Register() {
    Platform::SceneRegistry::Register(SceneName, &DevBoardScene::Build);
    return Platform::SceneRegistry::AddToBuildList(SceneName);
}

// Looks the root up by name, so the text must match the root made in Build. The answer is null
// before the scene is built or when the bottle template was missing, but a controller is still
// found when its level failed to start.
std::shared_ptr<DevBoardController> DevBoardScene::Controller() {
    auto object = GameObject::Find("DevBoard");
    return object ? object->GetComponent<DevBoardController>() : nullptr;
}

void DevBoardScene::Build(Platform::Scene) {
    EnsureApplication();
    auto userData = std::make_shared<UserDataGateway>();

    // Checked before the root is made, so a missing template leaves no half-built board behind.
    auto bottle = BottleTemplate::Load(BottleTemplate::DefaultId);
    if (!bottle) {
        Platform::Log::Error("The default bottle template is missing: the board cannot be shown");
        return;
    }
    // Needed before any bottle is shown, since the pool supplies the water views.
    EnsurePool(*bottle);

    auto root = GameObject::Create("DevBoard");
    auto references = GameObject::Create("References", root.get());
    // The template bottles live under this inactive object, which keeps them out of the picture.
    references->SetActive(false);
    // The registry must be created before it is fetched. DevBoardController::OnDestroy destroys it
    // again, so the two calls form a pair.
    GamesResourcesReferences::Create();
    auto registry = GamesResourcesReferences::GetInstance();
    registry->SetReferencesHandler(references->GetTransform());
    registry->SetBaseBottleViewReference(bottle->BuildBottleView(references.get()));
    registry->SetCustomBottleViewReference(userData->ActiveBottleStyleId());

    auto canvasObject = GameObject::Create("Canvas", root.get());
    auto canvas = canvasObject->AddComponent<UI::Canvas>();
    canvas->SetReferenceResolution(ReferenceResolution);
    // The value 0.5 lies halfway between fitting the width and fitting the height, so neither side
    // alone sets the scale.
    canvas->SetMatchWidthOrHeight(0.5f);

    auto backgroundObject = GameObject::Create("Background", canvasObject.get());
    backgroundObject->GetRectTransform().SetStretch();
    auto backgroundImage = AddImage(*backgroundObject, nullptr, Platform::Color::White(), false);
    auto background = backgroundObject->AddComponent<BackgroundView>();
    background->SetImage(backgroundImage);
    // The image is handed over first, so the view already holds it when the style id arrives.
    background->SetBackgroundId(userData->ActiveBackgroundStyleId());

    // The level ribbon.
    auto header = Child(*canvasObject, "Header", {0.5f, 1}, {0, -200}, {900, 150});
    auto ribbonBack = Child(*header, "Back", {0.5f, 0.5f}, {0, -8}, {900, 118});
    auto ribbonBackImage =
        AddImage(*ribbonBack, "Sprites/UI/RibbonBackground", Platform::Color::White(), false);
    auto ribbonFront = Child(*header, "Front", {0.5f, 0.5f}, {0, 0}, {760, 140});
    auto ribbonFrontImage =
        AddImage(*ribbonFront, "Sprites/UI/RibbonForeground", Platform::Color::White(), false);
    auto ribbonTextObject = Child(*header, "Text", {0.5f, 0.5f}, {0, 4}, {700, 120});
    auto ribbonText = AddText(*ribbonTextObject, "Level 1", 64, Platform::Color::White());
    auto ribbon = header->AddComponent<RibbonView>();
    // The front graphic goes before the back one, the reverse of the order they were made in. Both
    // are plain Graphics, so a swap would compile and put the colours on the wrong parts.
    ribbon->SetParts(RibbonView::RibbonBackground(std::static_pointer_cast<UI::Graphic>(ribbonFrontImage),
                                                  std::static_pointer_cast<UI::Graphic>(ribbonBackImage)),
                     ribbonText,
                     RibbonView::RibbonBackgroundColor({0.96f, 0.55f, 0.27f, 1}, {0.70f, 0.33f, 0.17f, 1}),
                     RibbonView::RibbonBackgroundColor({0.36f, 0.80f, 0.42f, 1}, {0.19f, 0.55f, 0.29f, 1}));
    // Gives the ribbon its ordinary look even if no level can be started and ShowLevel never runs.
    ribbon->SetHappy(false);

    // The board: two rows centred in the play area.
    auto boardObject = Child(*canvasObject, "Board", {0.5f, 0.5f}, {0, 40}, {RowWidth, 2 * RowHeight + 40});
    auto column = boardObject->AddComponent<UI::VerticalLayoutGroup>();
    column->SetChildAlignment(UI::TextAnchor::MiddleCenter);
    // The same gap is counted in the board's height: 2 x 580 + 40 = 1200, so two rows and the gap
    // between them fit exactly.
    column->SetSpacing(40);
    std::vector<Platform::ObjectRef<UI::HorizontalLayoutGroup>> rows;
    for (const char* name : {"Row1", "Row2"}) {
        auto rowObject = Child(*boardObject, name, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight});
        auto row = rowObject->AddComponent<UI::HorizontalLayoutGroup>();
        row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
        rows.emplace_back(row);
    }
    auto board = boardObject->AddComponent<GameBoardView>();
    // The rows were given no spacing of their own above; the distance between bottles goes to the
    // board along with them.
    board->SetRows(std::move(rows), BottleSpacing);

    // The buttons.
    auto bar = Child(*canvasObject, "Buttons", {0.5f, 0}, {0, 250}, {1000, 200});
    // Centres 330 apart with faces 190 wide leave gaps of 140. The captions, 260 wide, still have
    // 70 between them.
    auto undo = MakeButton(*bar, "Undo", -330, "Sprites/Icons/Undo", {0.25f, 0.60f, 0.95f, 1}, "Undo");
    auto restart =
        MakeButton(*bar, "Restart", 0, "Sprites/Icons/Restart", {0.98f, 0.66f, 0.22f, 1}, "Restart");
    auto next = MakeButton(*bar, "Next", 330, "Sprites/Icons/Next", {0.33f, 0.76f, 0.42f, 1}, "Next");
    auto statusObject = Child(*canvasObject, "Status", {0.5f, 0}, {0, 470}, {1100, 60});
    // Empty until the controller writes the hint counts.
    auto status = AddText(*statusObject, "", 36, {1, 1, 1, 0.8f});

    // Sits on the root, so destroying the root also runs the controller's OnDestroy and releases
    // the template registry.
    auto controller = root->AddComponent<DevBoardController>();
    // The model gets the same user data object that supplied the styles, so both work from one
    // source.
    auto model = std::make_shared<GameModel>(std::make_shared<GameDataGateway>(), userData, nullptr);
    DevBoardController::Parts parts;
    parts.board = board;
    parts.ribbon = ribbon;
    parts.undo = std::static_pointer_cast<ButtonView>(undo);
    parts.restart = std::static_pointer_cast<ButtonView>(restart);
    parts.next = std::static_pointer_cast<ButtonView>(next);
    parts.status = status;
    // Catches what Bind lets through when the level data cannot be used. The canvas, ribbon and
    // buttons built above stay in place.
    try {
        controller->Bind(model, parts);
    } catch (const std::exception& error) {
        // Broken level data leaves an empty board and a line in the log, not a dead game.
        Platform::Log::Error("The development board could not start a level");
        Platform::Log::Exception(error);
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
