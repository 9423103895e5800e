/*
 * Builds the hint dialog's objects and shows in them what the presenter decides. OpenScene packs
 * the view model into the scene arguments, and Build, tied to the endpoint by Register, lays out
 * the window and hands its parts to the controller. OnCreateScene then attaches the presenter,
 * wires the buttons and passes the unpacked model on. The presenter answers through
 * SetActiveBottles, SetBottles and SetHintText, which do nothing to a part that is missing.
 */
#include "Scripts/Features/Game/Screen/LightbulbHintDialogScene.h"

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::ArgsBundle;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool LightbulbHintDialogScene::OpenScene(Korvashane::Engine::Scenes::SceneController* parent,
                                         const LightbulbHintViewModel& sceneArgs) {
    // Stored as an optional because OnCreateScene asks for std::optional<LightbulbHintViewModel>,
    // and std::any is read back by the exact type it holds, not by a convertible one.
    auto args = std::make_shared<ArgsBundle>(
        ArgsBundle::Data{{"", std::any(std::optional<LightbulbHintViewModel>(sceneArgs))}});
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<LightbulbHintDialogScene>()
                                                  .SetParent(parent)
                                                  .SetSceneArgs(args)
                                                  .Create());
}

void LightbulbHintDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &LightbulbHintDialogScene::Build);
}

void LightbulbHintDialogScene::OnCreateScene() {
    // Has to precede OnCreateView, which returns without filling anything while the presenter has
    // no view.
    _presenter->AttachView(this);
    auto onClose = [this](ButtonView&) { _presenter->OnCloseButtonClick(); };
    if (_parts.closeButton)
        _parts.closeButton->OnClickListener = onClose;
    if (_parts.continueButton)
        _parts.continueButton->OnClickListener = onClose;
    // The fallback is an empty optional, which the presenter shows as no available move.
    _presenter->OnCreateView(
        Args()->Get<std::optional<LightbulbHintViewModel>>("", std::optional<LightbulbHintViewModel>()));
}

void LightbulbHintDialogScene::SetHintText(const std::string& text) {
    auto* label = _parts.hintText.Get();
    if (!label)
        return;
    label->SetText(text);
    // The layout is rebuilt right after the change, since the new sentence may need a different
    // amount of space.
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(label->GetRectTransform());
}

void LightbulbHintDialogScene::SetActiveBottles(bool active) {
    if (auto* parent = _parts.bottlesParent.Get())
        parent->SetActive(active);
}

void LightbulbHintDialogScene::SetBottles(const Bottle& from, const Bottle& to) {
    // The order puts the pouring bottle ahead in the row, which the sentence about "the first
    // flask" relies on. The row is not cleared first, so two calls would leave four bottles; the
    // presenter makes one per OnCreateView.
    AddBottle(from);
    AddBottle(to);
}

void LightbulbHintDialogScene::AddBottle(const Bottle& bottle) {
    auto references = GamesResourcesReferences::GetInstance();
    auto reference = references ? references->GetBottleViewReference() : nullptr;
    auto* parent = _parts.bottlesParent.Get();
    // Without a template or a row the bottle is skipped, and the dialog still shows its sentence.
    if (!reference || !parent) {
        Platform::Log::Warning("The lightbulb hint has no bottle template to show its bottles with");
        return;
    }
    auto copy = Platform::GameObject::Instantiate(reference->GetGameObject(), parent);
    // Activated explicitly, so the copy shows even if the template is kept inactive.
    copy->SetActive(true);
    auto view = copy->GetComponent<BottleView>();
    view->Initialize();
    view->SetBottle(bottle);
    // The pictures only show the move.
    if (auto* button = view->SelfButton())
        button->SetInteractable(false);
}

void LightbulbHintDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {900, 1080});
    Parts parts;
    Layout::Label(*dialog.window, "Title", "Hint", 72, {0, 430}, {700, 110});
    // The row is 640 wide and the gap takes 120, which leaves 260 for each of the two bottles.
    auto bottles = Layout::Child(*dialog.window, "Bottles", {0, 90}, {640, 520});
    auto row = bottles->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetChildAlignment(Platform::UI::TextAnchor::MiddleCenter);
    row->SetSpacing(120);
    parts.bottlesParent = bottles;
    parts.hintText = Layout::Label(*dialog.window, "HintText", "", 48, {0, -250}, {760, 160});
    parts.continueButton = Layout::MakeButton(*dialog.window, "ContinueButton", {0, -410}, {460, 150},
                                              Layout::Colors::Green, "Continue");
    parts.closeButton = Layout::MakeButton(*dialog.window, "CloseButton", {380, 470}, {110, 110},
                                           Layout::Colors::Light, "", "Sprites/Dialogs/Close");
    // The parts have to be in place before OnCreateScene runs, as it wires the buttons from them.
    auto controller = dialog.root->AddComponent<LightbulbHintDialogScene>();
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
