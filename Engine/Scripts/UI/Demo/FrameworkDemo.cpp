/*
 * Builds two recycled views under one parent: a vertical list across the upper 58 percent and,
 * below it, an album with page buttons and an indicator. Each builder creates the objects, sets
 * their parameters, wires the callbacks and hands over the adapter last. The adapters build a
 * small tree of objects per holder and later only refill it from the data, through handles that
 * may have become empty. Page buttons ask the album to scroll; the album reports its new page
 * through a listener, which rewrites the indicator.
 */
#include "Engine/Scripts/UI/Demo/FrameworkDemo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Localizations/LocalizationsTextExtentions.h"
#include "Engine/Scripts/UI/AbstractButton.h"
#include "Engine/Scripts/UI/ImageView.h"
#include "Engine/Scripts/UI/Recyclers/AlbumView.h"
#include "Engine/Scripts/UI/Recyclers/ListView.h"
#include "Engine/Scripts/UI/Recyclers/RecyclerViewAdapter.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/Text.h"

namespace Korvashane::Engine::UI::Demo {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Vector2;
using Platform::UI::Image;
using Platform::UI::Text;
using Platform::UI::TextAnchor;

using Recyclers::AlbumPageChangedEventArgs;
using Recyclers::AlbumView;
using Recyclers::AlbumViewParams;
using Recyclers::ListView;
using Recyclers::ListViewParams;
using Recyclers::RecyclerViewAdapter;
using Recyclers::ViewHolder;

// Texts of the localization tables that the demo shows.
constexpr auto RowTextId = static_cast<Localizations::StringId>(100);
constexpr auto PageTextId = static_cast<Localizations::StringId>(101);

constexpr float RowHeight = 110;
constexpr float RowSpacing = 12;

// Pictures and colours pair up by position. One index, bounded by the length of PageColors, reads
// both, so the two arrays must keep the same length.
const char* const PagePictures[] = {"Demo/Star", "Demo/Bubble", "Demo/Ring"};
const char* const PageColors[] = {"#5C6BC0", "#26A69A", "#EF5350"};

// A string that does not parse as a colour gives white.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::White()); }

// "Row {0}" with the number in its place; the id's text when the table lacks the string.
std::string Fill(Localizations::StringId id, const std::string& value) {
    // Without a text for the id the pattern is the bare placeholder, so the result is the value
    // alone.
    std::string text = Localizations::LocalizationsTextExtentions::ToText(id).value_or("{0}");
    const auto at = text.find("{0}");
    // A text without a placeholder gets the value appended: "Row" and "7" give "Row 7".
    if (at == std::string::npos) return text + " " + value;
    // 3 is the length of "{0}"; a second placeholder would stay in the text.
    return text.replace(at, 3, value);
}

// Anchors are fractions of the parent, offsets are distances from those anchors. With the default
// offsets the object fills its anchored area exactly. When both anchors are the same point that
// area has no size, so such callers set a size delta afterwards.
std::shared_ptr<GameObject> Stretched(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                                      Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    auto object = GameObject::Create(name, parent);
    auto& rect = object->GetRectTransform();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return object;
}

std::shared_ptr<Text> AddLabel(GameObject& parent, int size, TextAnchor alignment, Color color) {
    auto object = Stretched("Label", &parent, {0, 0}, {1, 1}, {24, 0}, {-24, 0});
    auto text = object->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // The label lets touches through to the image or button behind it.
    text->SetRaycastTarget(false);
    return text;
}

// A view with its label, kept by its holder.
class LabelView : public View {
public:
    LabelView() = default;
    // The handles are copied by hand: a handle added to this class must be added here too, or
    // copies will lack it.
    LabelView(const LabelView& other) : View(other), label(other.label), background(other.background) {}
    ObjectRef<Text> label;
    ObjectRef<Image> background;
};

class RowHolder : public ViewHolder {
public:
    // The base is initialised before the member, so it reads `view` before the move empties it.
    explicit RowHolder(std::shared_ptr<LabelView> view) : ViewHolder(ObjectRef<View>(view)), row(std::move(view)) {}
    ObjectRef<LabelView> row;
};

// Creates the fixed parts of a row once and sets everything that depends on the data at binding.
class RowsAdapter : public RecyclerViewAdapter<RowHolder, int> {
protected:
    std::shared_ptr<RowHolder> OnCreateViewHolder(Platform::RectTransform& parent) override {
        auto object = GameObject::Create("Row", &parent.GetGameObject());
        auto view = object->AddComponent<LabelView>();
        view->background = object->AddComponent<Image>();
        view->label = AddLabel(*object, 40, TextAnchor::MiddleLeft, Hex("#102030"));
        return std::make_shared<RowHolder>(view);
    }
    // A holder is reused for many rows, so each value that varies by row must be written here; one
    // left out would still show the previous row's state.
    void OnBindViewHolder(RowHolder& holder, std::int32_t index, const int& data) override {
        auto* view = holder.row.Get();
        if (view == nullptr) return;
        view->SetViewTag(data);
        // Stripes follow the position in the list, while the number comes from the data: index 4
        // is even and takes the lighter blue, and data 4 is shown as row 5.
        if (auto* background = view->background.Get())
            background->SetColor(index % 2 == 0 ? Hex("#E3F2FD") : Hex("#BBDEFB"));
        if (auto* label = view->label.Get())
            label->SetText(Fill(RowTextId, Localizations::LocalizationsExtentions::ToReadableNumber(data + 1)));
    }
};

class PageView : public LabelView {
public:
    PageView() = default;
    PageView(const PageView& other) : LabelView(other), picture(other.picture) {}
    ObjectRef<ImageView> picture;
};

class PageHolder : public ViewHolder {
public:
    explicit PageHolder(std::shared_ptr<PageView> view) : ViewHolder(ObjectRef<View>(view)), page(std::move(view)) {}
    ObjectRef<PageView> page;
};

class PagesAdapter : public RecyclerViewAdapter<PageHolder, int> {
protected:
    // The page object fills the album's viewport, and the panel inside is inset by 16 on each
    // side, which leaves a visible gap of 32 between neighbouring pages.
    std::shared_ptr<PageHolder> OnCreateViewHolder(Platform::RectTransform& parent) override {
        auto object = GameObject::Create("Page", &parent.GetGameObject());
        auto view = object->AddComponent<PageView>();
        auto panel = Stretched("Panel", object.get(), {0, 0}, {1, 1}, {16, 16}, {-16, -16});
        view->background = panel->AddComponent<Image>();
        // Both anchors are one point, halfway across and 35 percent up the panel, so the size
        // comes from the size delta alone.
        auto pictureObject = Stretched("Picture", panel.get(), {0.5f, 0.35f}, {0.5f, 0.35f});
        pictureObject->GetRectTransform().SetSizeDelta({220, 220});
        auto picture = pictureObject->AddComponent<Image>();
        picture->SetRaycastTarget(false);
        auto imageView = pictureObject->AddComponent<ImageView>();
        // The target must be set before the first binding: ImageView ignores a repeated path, so a
        // picture requested without a target would stay unshown until the view is next enabled.
        imageView->SetImageTarget(picture);
        view->picture = imageView;
        auto title = Stretched("Title", panel.get(), {0, 0.6f}, {1, 1});
        view->label = AddLabel(*title, 64, TextAnchor::MiddleCenter, Color::White());
        return std::make_shared<PageHolder>(view);
    }
    void OnBindViewHolder(PageHolder& holder, std::int32_t index, const int& data) override {
        auto* view = holder.page.Get();
        if (view == nullptr) return;
        view->SetViewTag(data);
        // The remainder keeps the index inside the arrays: data 0 to 2 pick their own entry, and
        // data 3 would start again at the first.
        const auto which = static_cast<std::size_t>(data) % std::size(PageColors);
        if (auto* background = view->background.Get()) background->SetColor(Hex(PageColors[which]));
        if (auto* picture = view->picture.Get()) picture->SetImage(PagePictures[which]);
        if (auto* label = view->label.Get()) label->SetText(Fill(PageTextId, std::to_string(index + 1)));
    }
};

// A page button: its label shows the direction it turns.
class PageButton : public AbstractButton {
public:
    PageButton() = default;
    PageButton(const PageButton& other) : AbstractButton(other), label(other.label) {}
    // Does nothing until `label` is assigned, so the label has to be wired before the text is set.
    void SetText(const std::string& text) override {
        if (auto* target = label.Get()) target->SetText(text);
    }
    ObjectRef<Text> label;
};

std::shared_ptr<ListView> BuildList(GameObject& parent) {
    auto object = Stretched("RecycledList", &parent, {0, 0.42f}, {1, 1}, {40, 20}, {-40, -20});
    object->AddComponent<Image>()->SetColor(Hex("#0D1B2A"));  // also catches drags between rows
    object->AddComponent<Platform::UI::RectMask>();
    // Rows are 32 narrower than the list. The lower limits keep a usable row size when the parent
    // has little or no size yet.
    const float width = std::max(object->GetRectTransform().Size().x - 32, 100.0f);
    const float height = std::max(object->GetRectTransform().Size().y, RowHeight);
    // The list looks for its parameters on its own object when it initialises and throws if there
    // are none.
    auto params = object->AddComponent<ListViewParams>();
    params->SetViewHolderSize({width, RowHeight});
    params->SetSpacing(RowSpacing);
    params->SetPadding({0, 16, 16});
    // Enough holders for the rows that fit, plus three for partly visible rows and the scroll
    // margin. A height of 900 gives 900 / 122, cut to 7, plus 3: 10 holders, however many rows the
    // data has.
    params->SetVisibleItemsCount(static_cast<std::int32_t>(height / (RowHeight + RowSpacing)) + 3);
    auto content = GameObject::Create("Content", object.get());
    auto list = object->AddComponent<ListView>();
    list->SetHorizontal(false);
    list->SetVertical(true);
    list->SetContent(ObjectRef<Platform::RectTransform>(content->GetRectTransform()));
    std::vector<int> rows(DemoRowsCount);
    // Each row's data is its own zero-based index.
    for (int i = 0; i < DemoRowsCount; ++i) rows[static_cast<std::size_t>(i)] = i;
    auto adapter = std::make_shared<RowsAdapter>();
    adapter->SetData(rows);
    // The adapter comes last, when direction, content and parameters are in place for the list to
    // lay itself out.
    list->SetAdapter(adapter);
    return list;
}

std::shared_ptr<PageButton> BuildPageButton(GameObject& parent, const char* name, Vector2 anchor, const char* text) {
    auto object = Stretched(name, &parent, anchor, anchor);
    object->GetRectTransform().SetSizeDelta({160, 110});
    object->AddComponent<Image>()->SetColor(Hex("#37474F"));
    auto engineButton = object->AddComponent<Platform::UI::Button>();
    auto content = GameObject::Create("Content", object.get());
    auto holder = GameObject::Create("View", object.get());
    // The object stays inactive while the button component is wired, so it becomes active only
    // with its engine button and label already set.
    holder->SetActive(false);
    auto button = holder->AddComponent<PageButton>();
    button->SetSelfButton(engineButton);
    button->label = AddLabel(*object, 56, TextAnchor::MiddleCenter, Color::White());
    holder->SetActive(true);
    button->SetText(text);
    return button;
}

void BuildAlbum(GameObject& parent) {
    // The top anchor of 0.42 meets the bottom anchor used in BuildList; change the two together.
    // Within this area the album takes the upper 80 percent and the controls the rest.
    auto area = Stretched("AlbumArea", &parent, {0, 0}, {1, 0.42f}, {40, 20}, {-40, -10});
    auto object = Stretched("Album", area.get(), {0, 0.2f}, {1, 1});
    object->AddComponent<Image>()->SetColor(Hex("#0D1B2A"));
    object->AddComponent<Platform::UI::RectMask>();
    object->AddComponent<AlbumViewParams>();
    auto content = GameObject::Create("Content", object.get());
    auto album = object->AddComponent<AlbumView>();
    album->SetHorizontal(true);
    album->SetVertical(false);
    album->SetContent(ObjectRef<Platform::RectTransform>(content->GetRectTransform()));

    auto indicatorObject = Stretched("Indicator", area.get(), {0.25f, 0}, {0.75f, 0.2f});
    auto indicator = AddLabel(*indicatorObject, 40, TextAnchor::MiddleCenter, Hex("#B0BEC5"));
    ObjectRef<Text> indicatorRef = indicator;
    // Set before the adapter is attached, so the first page report already reaches the indicator.
    // Page index 0 reads "1 / 3".
    album->OnActivePageChangedListener = [indicatorRef](const AlbumPageChangedEventArgs& args) {
        if (auto* text = indicatorRef.Get())
            text->SetText(std::to_string(args.ActivePageIndex + 1) + " / " + std::to_string(DemoPagesCount));
    };

    ObjectRef<AlbumView> albumRef = album;
    // Captures a handle instead of the album itself, and does nothing once the album is gone.
    const auto turn = [albumRef](int step) {
        if (auto* target = albumRef.Get()) {
            // Before the album has reported its first active page, the page on screen counts.
            const int current = target->ActivePageIndex() >= 0 ? target->ActivePageIndex() : target->FindCurrentPageIndex();
            // At the ends the target is the current page: on page 0 a step of -1 is clamped back
            // to 0. The active page changes only halfway through a glide, so two quick taps before
            // that aim at the same page.
            const int page = std::clamp(current + step, 0, DemoPagesCount - 1);
            target->SmoothScrollTo(page);
        }
    };
    BuildPageButton(*area, "Previous", {0.1f, 0.1f}, "<")->SetOnClickListener([turn](AbstractButton&) { turn(-1); });
    BuildPageButton(*area, "Next", {0.9f, 0.1f}, ">")->SetOnClickListener([turn](AbstractButton&) { turn(1); });

    auto adapter = std::make_shared<PagesAdapter>();
    // The number of entries must equal DemoPagesCount, which limits the buttons and is shown in
    // the indicator.
    adapter->SetData(std::vector<int>{0, 1, 2});
    album->SetAdapter(adapter);
}

}  // namespace

void BuildFrameworkDemo(Platform::GameObject& parent) {
    BuildList(parent);
    BuildAlbum(parent);
}

}  // namespace Korvashane::Engine::UI::Demo
