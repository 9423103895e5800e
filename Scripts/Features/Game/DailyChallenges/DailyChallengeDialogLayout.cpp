/*
 * Builds the daily-challenge dialog in code: window, swipeable album, month pages, buttons and
 * controller. Build drives the helpers, with MakePage assembling a page from cells and each cell
 * holding a ring. Children are created before the component that refers to them, because SetParts
 * takes finished references. The template and the pooled pages wait under an inactive holder, and
 * the controller receives everything at the end, just before Finish.
 */
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDialogLayout.h"

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scripts/Animations/AnimationGroup.h"
#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"
#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/UI/ImageView.h"
#include "Engine/Scripts/UI/Recyclers/AlbumView.h"
#include "Engine/Scripts/UI/Recyclers/AlbumViewParams.h"
#include "Platform/Storage/Resources.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/DailyChallenges/CalendarButton.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesCalendarWidget.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"

namespace Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout {

namespace UI = Platform::UI;
namespace Animations = Korvashane::Engine::Animations;
namespace Recyclers = Korvashane::Engine::UI::Recyclers;
using DialogLayout::Child;
using Platform::GameObject;
using Platform::Vector2;

namespace {

constexpr Vector2 WindowSize{1000, 1560};
constexpr Vector2 AlbumSize{920, 1240};
constexpr Vector2 CellSize{124, 105};
constexpr float CellSpacing = 4;
// Rings and discs stay inside a cell's face, which keeps a margin of its own.
constexpr float RingSize = 84;
constexpr int DayCells = 31;
constexpr int BlankCells = 7;
// Pages built up front; the album adapter uses these before it copies the template.
constexpr int PooledPages = 2;
// Starts with Sunday, in line with DayOfWeek, where 0 is Sunday; the labels reach the calendar
// widget in this order.
const std::array<const char*, 7> WeekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Takes a bare sprite name and puts the shared folder prefix before it, so callers must not pass a
// full path.
std::string Sprite(const char* name) {
    return std::string(Sprites) + name;
}

std::shared_ptr<UI::Image> Picture(GameObject& parent, const char* name, const char* sprite, Vector2 size,
                                   Platform::Color color = Platform::Color::White(), Vector2 position = {}) {
    auto object = Child(parent, name, position, size);
    return DialogLayout::AddImage(*object, Sprite(sprite), color);
}

std::shared_ptr<CircleProgressBar> MakeRing(GameObject& cell) {
    auto object = Child(cell, "Ring", {}, {RingSize, RingSize});
    auto track = Picture(*object, "Track", "RingTrack", {RingSize, RingSize});
    auto fill = Picture(*object, "Fill", "Ring", {RingSize, RingSize});
    fill->SetType(UI::ImageType::Filled);
    // Fill origin and direction have to agree with CircleProgressBar, which turns the start cap
    // clockwise from the top by the same share of the circle.
    fill->SetFillMethod(UI::FillMethod::Radial360);
    fill->SetFillOrigin(UI::FillOrigin::RadialTop);
    fill->SetFillClockwise(true);
    // Both caps start above the centre at 84 * 41 / 96 = 35.875. The product is computed first, in
    // float; 41 / 96 on its own would be an integer division giving 0.
    const Vector2 capAt{0, RingSize * 41 / 96};
    auto endCap = Picture(*object, "EndCap", "RingCap", {14, 14}, Platform::Color::White(), capAt);
    // A carrier as large as the ring and centred on it: turning it swings the start cap along the
    // circle, so progress 0.5 brings the cap to the bottom. The end cap hangs on the ring itself
    // and stays at the top.
    auto startArea = Child(*object, "StartArea", {}, {RingSize, RingSize});
    auto startCap = Picture(*startArea, "StartCap", "RingCap", {14, 14}, Platform::Color::White(), capAt);
    auto ring = object->AddComponent<CircleProgressBar>();
    // The order follows CircleProgressBar::Parts. The first four are all images, so a mix-up would
    // compile and colour or fill the wrong one.
    ring->SetParts({fill, startCap, endCap, track, &startArea->GetTransform()});
    return ring;
}

// Builds one complete day cell, used both for the cells placed in the grid and for the template
// that is copied later.
std::shared_ptr<CalendarButton> MakeCell(GameObject& parent) {
    auto object = Child(parent, "Day", {}, CellSize);
    auto face = DialogLayout::AddImage(*object, Sprite("Cell"), Colors::Cell, true);
    auto button = object->AddComponent<UI::Button>();
    button->SetTargetGraphic(Platform::ObjectRef<UI::Graphic>(std::static_pointer_cast<UI::Graphic>(face)));
    // The inactive look of the face comes from the button's disabled tint, apart from the text
    // colours given to the cell below.
    button->SetDisabledColor(Colors::CellInactiveTint);
    auto disc = Picture(*object, "Disc", "Disc", {RingSize, RingSize});
    auto ring = MakeRing(*object);
    auto text = DialogLayout::AddText(*Child(*object, "Text", {0, 2}, CellSize), "", 44, Colors::TextActive);
    auto star = Picture(*object, "Star", "Star", {72, 72}, Colors::Star);
    auto selectedStar = Picture(*object, "SelectedStar", "SelectedStar", {RingSize, RingSize});
    // A new cell has neither completion nor selection, so both stars and the disc start hidden.
    star->GetGameObject().SetActive(false);
    selectedStar->GetGameObject().SetActive(false);
    disc->GetGameObject().SetActive(false);
    auto cell = object->AddComponent<CalendarButton>();
    cell->SetSelfButton(button);
    // Stars are passed as game objects, since they are switched on and off as a whole, while text,
    // disc and ring go in as components.
    cell->SetParts({text, disc, &star->GetGameObject(), &selectedStar->GetGameObject(), ring},
                   {Colors::TextActive, Colors::TextInactive, Colors::TextSelected, Colors::Disc,
                    Colors::RingFill, Colors::RingFillSelected, Colors::RingTrack});
    return cell;
}

std::shared_ptr<UI::GridLayoutGroup> Grid(GameObject& object, Vector2 cell, Vector2 spacing) {
    auto grid = object.AddComponent<UI::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    grid->SetConstraint(UI::GridConstraint::FixedColumnCount);
    // Seven columns for the weekday header and the days alike; with equal cell width and
    // horizontal spacing, each label stands above its column.
    grid->SetConstraintCount(7);
    return grid;
}

// Builds a whole month page without any month in it: title and progress texts are empty until the
// page is bound.
std::shared_ptr<TessalineDailyChallengesAlbumPage> MakePage(GameObject& parent, const char* name) {
    auto object = Child(parent, name, {}, AlbumSize);
    auto title = DialogLayout::Label(*object, "Title", "", 64, {0, 560}, {760, 90});
    auto cupObject = Child(*object, "Cup", {0, 400}, {200, 200});
    auto cupImage = DialogLayout::AddImage(*cupObject, "", Colors::CupDisabled);
    auto cup = cupObject->AddComponent<Korvashane::Engine::UI::ImageView>();
    cup->SetImageTarget(cupImage);
    auto progress = DialogLayout::Label(*object, "Progress", "", 48, {0, 270}, {320, 64});

    // Seven cells and the six gaps between them: 7 * 124 + 6 * 4 = 892, which fits into the
    // album's width of 920.
    const float gridWidth = 7 * CellSize.x + 6 * CellSpacing;
    auto header = Child(*object, "Weekdays", {0, 190}, {gridWidth, 60});
    DialogLayout::AddImage(*header, Sprite("WeekdayHeader"));
    Grid(*header, {CellSize.x, 60}, {CellSpacing, 0});
    std::vector<Platform::ObjectRef<GameObject>> weekdays;
    for (const auto* weekday : WeekdayNames) {
        auto label = Child(*header, weekday, {}, {CellSize.x, 60});
        DialogLayout::AddText(*label, weekday, 34, Colors::TextActive);
        weekdays.emplace_back(label.get());
    }

    // Six rows are needed at worst: a 31-day month starting in the last column takes 6 + 31 = 37
    // places, and five rows hold 35. The height is 6 * 105 + 5 * 4 = 650.
    auto days = Child(*object, "Days", {0, -200}, {gridWidth, 6 * CellSize.y + 5 * CellSpacing});
    Grid(*days, CellSize, {CellSpacing, CellSpacing});
    std::vector<Platform::ObjectRef<GameObject>> blanks;
    // Blanks are created ahead of the day cells, so they come first among the grid's children and
    // can push day 1 to its weekday.
    for (int i = 0; i < BlankCells; ++i)
        blanks.emplace_back(Child(*days, "Blank", {}, CellSize).get());
    for (int i = 0; i < DayCells; ++i)
        MakeCell(*days);
    // Copies of the template join the grid only when a month needs more cells than it holds.
    auto cellTemplate = MakeCell(*object);
    // The template is a child of the page, not of the grid, and is inactive, so it neither shows
    // nor takes a place among the days.
    cellTemplate->GetGameObject().SetActive(false);

    auto widget = object->AddComponent<DailyChallengesCalendarWidget>();
    widget->SetParts(weekdays, blanks);
    auto page = object->AddComponent<TessalineDailyChallengesAlbumPage>();
    // The page gets the grid object rather than a list of cells, and the widget must already have
    // its parts, as it is handed over here.
    page->SetParts({title, progress, days.get(), cup, Colors::CupDisabled, widget, cellTemplate.get()});
    return page;
}

// Each key is an array of four numbers, passed to the keyframe in that order. A missing number
// throws from at(), and fewer than two keys throws below; ContentEnterAnimation catches both.
UI::AnimationCurve Curve(const nlohmann::ordered_json& keys) {
    std::vector<UI::Keyframe> frames;
    for (const auto& key : keys)
        frames.push_back(
            {key.at(0).get<float>(), key.at(1).get<float>(), key.at(2).get<float>(), key.at(3).get<float>()});
    if (frames.size() < 2)
        throw std::invalid_argument("a curve needs two keys at least");
    return UI::AnimationCurve(std::move(frames));
}

// The album fades and grows in when the first month opens; a missing or broken asset gives
// a plain ease instead.
Platform::ObjectRef<Animations::AbstractAnimation> ContentEnterAnimation(GameObject& content,
                                                                         UI::CanvasGroup& group) {
    // The defaults are in place before the asset is read, so a failure at any point leaves usable
    // values.
    UI::AnimationCurve alpha = UI::AnimationCurve::EaseInOut(0, 0, 0.35f, 1);
    UI::AnimationCurve scale = alpha;
    float startScale = 0.92f;
    try {
        // A missing asset is turned into an exception, so it takes the same logged path as a
        // broken one.
        auto asset = Platform::Storage::Resources::LoadJson(ContentEnterAnimationAsset);
        if (!asset)
            throw std::runtime_error("not found");
        // The values are replaced one at a time: if the scale curve fails to parse, the asset's
        // alpha curve stays, together with the default scale curve and 0.92.
        alpha = Curve(asset->at("alpha"));
        scale = Curve(asset->at("scale"));
        startScale = asset->at("startScale").get<float>();
    } catch (const std::exception& e) {
        // Logged and not rethrown, so the dialog is still built without the asset.
        Korvashane::Engine::Logging::KVLog::LogError(std::string("The daily-challenge content animation '") +
                                                     ContentEnterAnimationAsset +
                                                     "' cannot be read: " + e.what());
    }
    auto fade = content.AddComponent<Animations::CanvasAlphaAnimation>();
    fade->SetTarget({&group});
    fade->SetAnimationParams({1, true, 0});
    fade->SetAnimationCurve(alpha);
    auto grow = content.AddComponent<Animations::ScaleAnimation>();
    grow->SetTarget({&content.GetTransform()});
    // Grows from startScale to full size in x and y; z is 1 at both ends.
    grow->SetAnimationParams({{1, 1, 1}, true, {startScale, startScale, 1}});
    grow->SetAnimationCurve(scale);
    auto enter = content.AddComponent<Animations::AnimationGroup>();
    // Grouped so that the controller holds a single animation that covers both fade and growth.
    enter->SetAnimations({fade.get(), grow.get()});
    return enter.get();
}

}  // namespace

void Build() {
    auto dialog = DialogLayout::Begin(DailyChallengeDialogScene::Endpoint, WindowSize, nullptr);
    DialogLayout::AddImage(*dialog.window, Sprite("Window"), Platform::Color::White(), true);

    auto albumObject = Child(*dialog.window, "Album", {0, 40}, AlbumSize);
    albumObject->AddComponent<UI::Image>()->SetColor({1, 1, 1, 0});  // catches the swipes between cells
    // Clips the neighbouring pages, which would otherwise show outside the album while it is
    // swiped.
    albumObject->AddComponent<UI::RectMask>();
    albumObject->AddComponent<Recyclers::AlbumViewParams>();
    auto group = albumObject->AddComponent<UI::CanvasGroup>();
    // The album starts fully transparent, and the enter animation raises this group's alpha. If
    // that animation is not played, the album stays invisible.
    group->SetAlpha(0);
    auto content = GameObject::Create("Content", albumObject.get());
    auto album = albumObject->AddComponent<Recyclers::AlbumView>();
    // Months turn sideways only.
    album->SetHorizontal(true);
    album->SetVertical(false);
    album->SetContent(Platform::ObjectRef<Platform::RectTransform>(content->GetRectTransform()));
    auto enter = ContentEnterAnimation(*albumObject, *group);

    auto templates = Child(*dialog.window, "Pages", {}, AlbumSize);
    // Hides all pages beneath it without changing their own active flags, so a pooled page appears
    // as soon as the adapter moves it to the album.
    templates->SetActive(false);
    auto pageTemplate = MakePage(*templates, "Page");
    std::vector<Platform::ObjectRef<TessalineDailyChallengesAlbumPage>> pool;
    // With the template this makes three pages, each with 31 day cells and one cell template, or
    // 96 cells built when the dialog is assembled.
    for (int i = 0; i < PooledPages; ++i)
        pool.emplace_back(MakePage(*templates, "PooledPage"));

    auto close = DialogLayout::MakeButton(*dialog.window, "Close", {430, 720}, {110, 110}, Colors::Close, "X",
                                          "Sprites/UI/ButtonRound", 56);
    auto previous = DialogLayout::MakeButton(*dialog.window, "Previous", {-390, -680}, {140, 130},
                                             Colors::Turn, "<", "Sprites/UI/Button", 64);
    auto next = DialogLayout::MakeButton(*dialog.window, "Next", {390, -680}, {140, 130}, Colors::Turn, ">",
                                         "Sprites/UI/Button", 64);
    auto play = DialogLayout::MakeButton(*dialog.window, "Play", {0, -680}, {420, 130}, Colors::Play, "Play");

    auto controller = dialog.root->AddComponent<DailyChallengeDialogScene>();
    // Every reference passed here was created above, and Finish gets the controller only once it
    // has its parts.
    controller->SetParts({close, previous, next, play, album, enter, pageTemplate, pool});
    DialogLayout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout
