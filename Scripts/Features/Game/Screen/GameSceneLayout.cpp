// The game screen's objects: what an editor would hold as the scene's design.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Quaternion.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Scripts/Features/Game/Views/BottleTemplate.h"
#include "Scripts/Features/Game/Views/WaterViewPool.h"
#include "Scripts/Features/Game/Widgets/GameButtonView.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector2;
namespace UI = Platform::UI;
namespace Layout = DialogLayout;

// A tall portrait canvas wide enough for a crowded row of bottles, as the board was tuned on.
constexpr Vector2 ReferenceResolution{1242, 2208};
// Equal to the width of the reference resolution, so a row spans the whole design canvas.
constexpr float RowWidth = 1242;
// Two rows and a gap of 40 make the board 2 x 580 + 40 = 1200 high, out of the 2208 of the design
// canvas.
constexpr float RowHeight = 580;
constexpr float BottleSpacing = 34;
// The width matches undoMinWidth in GameScene::Parts, so the undo button starts as wide as its
// neighbours. Change the two together.
constexpr Vector2 ToolButtonSize{190, 190};
constexpr Color White{1, 1, 1, 1};
constexpr Color ButtonBlue{0.25f, 0.60f, 0.95f, 1};
constexpr Color ButtonOrange{0.98f, 0.66f, 0.22f, 1};
constexpr Color ButtonYellow{0.98f, 0.80f, 0.25f, 1};
constexpr Color ButtonPurple{0.58f, 0.42f, 0.90f, 1};
constexpr Color ButtonGreen{0.33f, 0.76f, 0.42f, 1};
constexpr Color BadgeRed{0.92f, 0.30f, 0.36f, 1};

// Puts the anchor before the position and makes it mandatory, for objects tied to an edge or
// corner; calls that go straight to Layout::Child take its default anchor.
std::shared_ptr<GameObject> Anchored(GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                                     Vector2 size) {
    return Layout::Child(parent, name, position, size, anchor);
}

// Returns the label so that the caller can keep it in Parts. Where the result is dropped, as for
// "FREE", the text stays fixed.
std::shared_ptr<UI::Text> BoldText(GameObject& object, const std::string& text, int size, Color color) {
    auto label = Layout::AddText(object, text, size, color);
    label->SetStyle(UI::FontStyle::Bold);
    return label;
}

// A round button with an icon; its face is tinted `color`.
template <typename TView = ButtonView>
std::shared_ptr<TView> IconButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, Color color,
                                  const char* icon, float iconShare = 0.55f) {
    // The caption is empty because the icon takes its place.
    auto parts = Layout::MakeButtonParts(parent, name, position, size, color, "", "Sprites/UI/ButtonRound", 40);
    // The icon is a share of the button's size: 150 x 0.55 gives 82.5 a side. It is named "Icon",
    // and BuildTopBar looks it up by that name.
    auto iconObject = Layout::Child(*parts.object, "Icon", {0, 4}, {size.x * iconShare, size.y * iconShare});
    Layout::AddImage(*iconObject, icon);
    // TView can be any component with a SetParts that takes the button and its group. The
    // lightbulb uses GameButtonView, the other callers the default.
    auto view = parts.object->AddComponent<TView>();
    view->SetParts(parts.button, parts.group);
    return view;
}

// A count badge at a button's corner: the icon for nothing to count, the number above.
std::shared_ptr<IndicatorView> Badge(GameObject& parent, const char* name, Vector2 position, const char* icon,
                                     Color color) {
    // The icon and the number are laid over each other on the plate and both start active;
    // IndicatorView receives the two so that it can choose which one shows.
    auto badge = Layout::Child(parent, name, position, {84, 84});
    Layout::AddImage(*badge, "Sprites/UI/ButtonRound", color);
    auto iconObject = Layout::Child(*badge, "Icon", {0, 0}, {60, 60});
    Layout::AddImage(*iconObject, icon);
    auto numberObject = Layout::Child(*badge, "Number", {0, 2}, {84, 70});
    auto number = BoldText(*numberObject, "0", 44, White);
    auto indicator = badge->AddComponent<IndicatorView>();
    indicator->SetParts(iconObject, number);
    return indicator;
}

// `speed` is not a direction: it packs the two arguments of SetStartSpeed, with the smaller one
// first in the calls below. The direction comes from `tilt`, a rotation in degrees about the z
// axis.
std::shared_ptr<UI::ParticleEmitter> Confetti(GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                                              float tilt, int burst, Vector2 speed) {
    auto object = Anchored(parent, name, anchor, position, {20, 20});
    object->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0, 0, tilt));
    auto emitter = object->AddComponent<UI::ParticleEmitter>();
    emitter->SetSprite(UI::Sprite::Load("Bottles/Bottle_01/Confetti"));
    // Keeps the burst from firing when Build activates the root; the emitter waits until it is
    // started.
    emitter->SetPlayOnAwake(false);
    emitter->SetBurst(burst);
    emitter->SetStartSize(22);
    emitter->SetStartSpeed(speed.x, speed.y);
    emitter->SetStartLifetime(2.2f);
    emitter->SetSpreadAngle(50);
    emitter->SetGravity({0, -1300});
    emitter->SetDuration(0.1f);
    emitter->SetStartColor({0.98f, 0.35f, 0.45f, 1});
    emitter->SetStartColorRange({0.30f, 0.75f, 1.0f, 1});
    return emitter;
}

// Makes the pool that water views are taken from. While an instance exists, a later build of the
// scene returns at once, so the pool keeps the template of the bottle it was first given. The pool
// object has no parent, which keeps it apart from the scene's root.
void EnsureWaterPool(const BottleTemplate& bottle) {
    if (WaterViewPool::Instance())
        return;
    auto poolObject = GameObject::Create("WaterViewPool");
    auto pool = poolObject->AddComponent<WaterViewPool>();
    auto templateHolder = GameObject::Create("Template", poolObject.get());
    // Switched off before the view is built beneath it, so the template does not appear on screen
    // as a stray piece of water.
    templateHolder->SetActive(false);
    pool->SetWaterViewRef(bottle.BuildWaterView(templateHolder.get()));
    // Comes after the reference is set, so the pool already holds its template at this point.
    pool->Initialize();
}

// Fills the bar along the top edge. By centre position and width, the settings button covers -575
// to -425, the coins -380 to 0, the daily challenge 225 to 375 and the wheel 425 to 575, so a
// wider or shifted button has to respect these gaps.
void BuildTopBar(GameObject& header, GameScene::Parts& parts) {
    auto bar = Anchored(header, "TopBar", {0.5f, 1}, {0, -150}, {1180, 180});
    parts.settingsButton = IconButton(*bar, "SettingsButton", {-500, 0}, {150, 150}, ButtonPurple,
                                      "Sprites/Game/Settings");

    // The balance: tapping it opens the shop.
    auto coins = Layout::MakeButtonParts(*bar, "CoinsButton", {-190, 0}, {380, 124}, {0.10f, 0.12f, 0.26f, 0.72f},
                                         "", "Sprites/UI/Button", 40);
    auto coinIcon = Layout::Child(*coins.object, "Coin", {-130, 0}, {96, 96});
    Layout::AddImage(*coinIcon, "Sprites/Game/Coin");
    auto balanceObject = Layout::Child(*coins.object, "Balance", {40, 0}, {250, 100});
    parts.balance = BoldText(*balanceObject, "0", 60, White);
    // The coins button is a wide plate with an icon and a text, which IconButton does not make, so
    // the view is attached and wired by hand with the same last steps.
    auto coinsView = coins.object->AddComponent<ButtonView>();
    coinsView->SetParts(coins.button, coins.group);
    parts.coinsButton = coinsView;

    parts.dailyChallengeButton = IconButton(*bar, "DailyChallengeButton", {300, 0}, {150, 150}, ButtonOrange,
                                            "Sprites/Game/Calendar");
    auto& dc = parts.dailyChallengeButton->GetGameObject();
    // This marker and the completion marker below share the corner (52, 52) and start hidden; only
    // one of them can be seen properly at a time.
    auto inProgress = Layout::Child(dc, "InProgress", {52, 52}, {48, 48});
    Layout::AddImage(*inProgress, "Sprites/Game/DotInProgress");
    inProgress->SetActive(false);
    parts.dailyChallengeInProgressIndicator = inProgress;
    auto complete = Layout::Child(dc, "Complete", {52, 52}, {56, 56});
    Layout::AddImage(*complete, "Sprites/Game/DotComplete");
    auto check = Layout::Child(*complete, "Check", {0, 0}, {44, 44});
    Layout::AddImage(*check, "Sprites/Game/Check");
    complete->SetActive(false);
    parts.dailyChallengeCompleteIndicator = complete;

    // Takes the same place as the daily-challenge button, (300, 0), and therefore starts hidden:
    // with both active, one would cover the other.
    parts.homeButton = IconButton(*bar, "HomeButton", {300, 0}, {150, 150}, ButtonGreen, "Sprites/Game/Home");
    parts.homeButton->GetGameObject().SetActive(false);

    auto wheel = IconButton(*bar, "FortuneWheelButton", {500, 0}, {150, 150}, ButtonYellow, "Sprites/Game/Wheel", 0.7f);
    parts.fortuneWheelButton = wheel;
    // Finds the child by the name that IconButton gives it, so the two strings have to stay equal.
    parts.fortuneWheelIcon = wheel->GetGameObject().FindChild("Icon")->GetComponent<UI::Image>();
    auto free = Layout::Child(wheel->GetGameObject(), "Free", {0, -78}, {150, 56});
    Layout::AddImage(*free, "Sprites/UI/Button", BadgeRed);
    auto freeTextObject = Layout::Child(*free, "Text", {0, 0}, {150, 56});
    BoldText(*freeTextObject, "FREE", 36, White);
    free->SetActive(false);
    parts.fortuneWheelFreeIndicator = free;
    parts.fortuneWheelAvailableIndicator = Badge(wheel->GetGameObject(), "Available", {56, 56}, "Sprites/Game/Video",
                                                 BadgeRed);
    // Hides the button with all that hangs on it. The "Available" badge stays active in itself, so
    // it appears as soon as the button does, while the "Free" plate has to be switched on
    // separately.
    wheel->GetGameObject().SetActive(false);
}

// Fills the bar along the bottom edge. The buttons are created as restart, undo, lightbulb, and
// the layout group arranges them, so the (0, 0) positions passed below do not decide where they
// end up.
void BuildToolBar(GameObject& header, GameScene::Parts& parts) {
    auto bar = Anchored(header, "ToolBar", {0.5f, 0}, {0, 250}, {1100, 220});
    auto row = bar->AddComponent<UI::HorizontalLayoutGroup>();
    row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
    // With the group in control of widths, a button's width comes from its LayoutElement, which is
    // why each of the three buttons gets one.
    row->SetChildControlWidth(true);
    row->SetSpacing(parts.headerMaxSpacing);
    parts.headerLayoutGroup = row;

    parts.restartButton = IconButton(*bar, "RestartButton", {0, 0}, ToolButtonSize, ButtonOrange,
                                     "Sprites/Icons/Restart", 0.5f);
    parts.restartButton->GetGameObject().AddComponent<UI::LayoutElement>()->SetPreferredWidth(ToolButtonSize.x);

    // The undo button: its icon and the remaining count side by side, widened for two digits.
    auto undo = Layout::MakeButtonParts(*bar, "UndoButton", {0, 0}, ToolButtonSize, ButtonBlue, "",
                                        "Sprites/UI/Button", 40);
    // Kept in Parts, since the width is meant to change while the game runs; the other two buttons
    // keep their preferred width of 190.
    auto layout = undo.object->AddComponent<UI::LayoutElement>();
    layout->SetPreferredWidth(parts.undoMinWidth);
    parts.undoLayout = layout;
    auto content = Layout::Child(*undo.object, "Content", {0, 0}, ToolButtonSize);
    // Stretched over the button, so the icon and the count follow when the button widens instead
    // of staying in a box of the initial size.
    content->GetRectTransform().SetStretch();
    auto contentRow = content->AddComponent<UI::HorizontalLayoutGroup>();
    contentRow->SetChildAlignment(UI::TextAnchor::MiddleCenter);
    contentRow->SetSpacing(4);
    parts.undoContent = contentRow;
    auto undoIcon = Layout::Child(*content, "Icon", {0, 0}, {92, 92});
    Layout::AddImage(*undoIcon, "Sprites/Icons/Undo");
    auto remaining = Layout::Child(*content, "Remaining", {0, 0}, {80, 100});
    parts.remainingUndoHints = BoldText(*remaining, "5", 58, White);
    // The badge and the refill plate hang on the button and not on its content, otherwise the
    // content's row would line them up beside the icon and the count.
    parts.undoIndicator = Badge(*undo.object, "AdIndicator", {74, 74}, "Sprites/Game/Video", BadgeRed);
    auto refill = Layout::Child(*undo.object, "Refill", {0, -118}, {140, 56});
    Layout::AddImage(*refill, "Sprites/UI/Button", ButtonGreen);
    auto refillTextObject = Layout::Child(*refill, "Text", {0, 0}, {140, 56});
    parts.undoRefillCount = BoldText(*refillTextObject, "+5", 38, White);
    refill->SetActive(false);
    parts.undoRefillIndicator = refill;
    auto undoView = undo.object->AddComponent<GameButtonView>();
    undoView->SetParts(undo.button, undo.group);
    // The cast is resolved at compile time and shares ownership: Parts sees a ButtonView, but the
    // object remains a GameButtonView.
    parts.undoButton = std::static_pointer_cast<ButtonView>(undoView);

    auto lightbulb = IconButton<GameButtonView>(*bar, "LightbulbButton", {0, 0}, ToolButtonSize, ButtonYellow,
                                                "Sprites/Game/Lightbulb");
    lightbulb->GetGameObject().AddComponent<UI::LayoutElement>()->SetPreferredWidth(ToolButtonSize.x);
    parts.lightbulbIndicator = Badge(lightbulb->GetGameObject(), "Indicator", {70, 70}, "Sprites/Game/Video", BadgeRed);
    parts.lightbulbButton = std::static_pointer_cast<ButtonView>(lightbulb);
}

void BuildBoard(GameObject& ui, GameScene::Parts& parts) {
    // The 40 in the height is the column's spacing set below; the two have to change together.
    auto boardObject = Anchored(ui, "Board", {0.5f, 0.5f}, {0, 0}, {RowWidth, 2 * RowHeight + 40});
    auto column = boardObject->AddComponent<UI::VerticalLayoutGroup>();
    column->SetChildAlignment(UI::TextAnchor::MiddleCenter);
    column->SetSpacing(40);
    std::vector<Platform::ObjectRef<UI::HorizontalLayoutGroup>> rows;
    // The rows are left empty here. Their order in this list is their order both in the column and
    // in the vector given to the board.
    for (const char* name : {"Row1", "Row2"}) {
        auto rowObject = Anchored(*boardObject, name, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight});
        auto row = rowObject->AddComponent<UI::HorizontalLayoutGroup>();
        row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
        rows.emplace_back(row);
    }
    auto board = boardObject->AddComponent<GameBoardView>();
    // The spacing goes to the board instead of being set on the row groups, so here the rows still
    // have their default spacing.
    board->SetRows(std::move(rows), BottleSpacing);
    parts.board = board;

    // Belongs to the UI object, like the board, and not to the header that holds the other
    // buttons. It starts hidden at the origin.
    auto add = IconButton(ui, "AddBottleButton", {0, 0}, {150, 150}, ButtonGreen, "Sprites/Game/AddBottle", 0.62f);
    parts.addBottleIndicator = Badge(add->GetGameObject(), "Indicator", {56, 56}, "Sprites/Game/Video", BadgeRed);
    add->GetGameObject().SetActive(false);
    parts.addBottleButton = add;
}

// Adds the hint text below the top edge and the pointing finger. Both start hidden, so a level
// without a tutorial shows neither.
void BuildTutorial(GameObject& ui, GameScene::Parts& parts) {
    auto hint = Anchored(ui, "TutorialHint", {0.5f, 1}, {0, -500}, {1140, 170});
    parts.tutorialHint = BoldText(*hint, "", 56, White);
    hint->SetActive(false);
    auto finger = Anchored(ui, "FingerPointer", {0.5f, 0.5f}, {0, 0}, {150, 200});
    Layout::AddImage(*finger, "Sprites/UI/Finger");
    auto pointer = finger->AddComponent<ClickFingerPointerView>();
    pointer->SetPositionOffset({0, 30, 0});
    finger->SetActive(false);
    parts.fingerPointer = pointer;
}

// Makes two sets: a pair of strong, narrow bursts that mirror each other from the bottom corners,
// and five smaller ones in all directions near the top. The emitters hang on the canvas and not on
// the UI object, so fading the UI leaves them visible.
void BuildConfetti(GameObject& canvas, GameScene::Parts& parts) {
    parts.confettiOnLevelCompleteEx = {
        Confetti(canvas, "ConfettiLeft", {0, 0}, {40, 200}, -28, 90, {1500, 2300}),
        Confetti(canvas, "ConfettiRight", {1, 0}, {-40, 200}, 28, 90, {1500, 2300}),
    };
    // Offsets from the middle of the top edge; a negative y goes down.
    const Vector2 spots[] = {{-380, -420}, {0, -360}, {380, -420}, {-200, -700}, {220, -680}};
    int k = 0;
    for (auto spot : spots) {
        // The counter is raised before use, which gives Confetti1 to Confetti5. The name is kept
        // in a local string because the pointer from c_str() is valid only as long as that string
        // lives.
        const std::string name = "Confetti" + std::to_string(++k);
        auto emitter = Confetti(canvas, name.c_str(), {0.5f, 1}, spot, 0, 40, {500, 900});
        // Overrides what the helper has just set: a spread of 360 instead of 50 sends the pieces
        // all around, and a gravity of -700 instead of -1300 lets them fall more slowly.
        emitter->SetSpreadAngle(360);
        emitter->SetGravity({0, -700});
        parts.confettiOnLevelComplete.emplace_back(emitter);
    }
}

}  // namespace

// Creates the whole screen in one pass: shared water pool, root, model bottle, background, UI,
// header and confetti, and then the controller that receives the references. The scene argument is
// left unnamed because it is not used.
void GameScene::Build(Platform::Scene) {
    // Loaded before anything else because both the pool and the model bottle are built from it. A
    // failure here returns with no object created, so no half-built screen is left behind.
    auto bottle = BottleTemplate::Load(BottleTemplate::DefaultId);
    if (!bottle) {
        Platform::Log::Error("The default bottle template is missing: the game screen cannot be shown");
        return;
    }
    EnsureWaterPool(*bottle);

    auto root = GameObject::Create(Endpoint);
    // The root stays inactive until the last line, so GameScene does not come alive before
    // SetParts has given it its references.
    root->SetActive(false);
    Parts parts;
    auto references = GameObject::Create("References", root.get());
    references->SetActive(false);
    parts.resourcesReferencesHandler = references->GetTransform();
    parts.baseBottleView = bottle->BuildBottleView(references.get());

    auto canvasObject = GameObject::Create("Canvas", root.get());
    auto canvas = canvasObject->AddComponent<UI::Canvas>();
    canvas->SetReferenceResolution(ReferenceResolution);
    // Weighs width and height equally: on a screen of other proportions the scale lies between the
    // one that fits the width and the one that fits the height.
    canvas->SetMatchWidthOrHeight(0.5f);

    auto backgroundObject = GameObject::Create("Background", canvasObject.get());
    backgroundObject->GetRectTransform().SetStretch();
    auto backgroundImage = Layout::AddImage(*backgroundObject, "", White);
    auto background = backgroundObject->AddComponent<BackgroundView>();
    background->SetImage(backgroundImage);
    parts.background = background;

    auto ui = GameObject::Create("UI", canvasObject.get());
    ui->GetRectTransform().SetStretch();
    // The group covers the title, board, tutorial and header, but not the background or the
    // confetti, so a fade of this group leaves those two as they are.
    parts.uiCanvas = ui->AddComponent<UI::CanvasGroup>();

    auto title = Anchored(*ui, "LevelTitle", {0.5f, 1}, {0, -350}, {1200, 130});
    parts.levelTitle = BoldText(*title, "", 72, White);
    BuildBoard(*ui, parts);
    BuildTutorial(*ui, parts);

    auto headerObject = GameObject::Create("Header", ui.get());
    headerObject->GetRectTransform().SetStretch();
    // A second group inside the UI's one, so the header can be faded without touching the board.
    auto headerGroup = headerObject->AddComponent<UI::CanvasGroup>();
    auto header = headerObject->AddComponent<GameHeaderView>();
    header->SetCanvas(headerGroup);
    parts.header = header;
    BuildTopBar(*headerObject, parts);
    BuildToolBar(*headerObject, parts);
    BuildConfetti(*canvasObject, parts);

    parts.scripts = root->AddComponent<View>();
    auto controller = root->AddComponent<GameScene>();
    controller->SetSceneRenderer(canvas);
    // The local `parts` is spent after this move; anything still to be stored in it has to come
    // earlier.
    controller->SetParts(std::move(parts));
    root->SetActive(true);
}

}  // namespace Korvashane::Tessaline::Features::Game
