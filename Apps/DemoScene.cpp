/*
 * Builds a demonstration screen in code, with no scene asset: Build creates a canvas and hangs
 * sprites, a mesh, a button and a scroll view under it. Node, AddImage and AddText are the shared
 * building steps, each returning the new object or component for further tuning. After the build,
 * the button's listener drives the rest: a click advances one counter, and the swatch colour, the
 * counter text and the confetti follow from it. RegisterDemoScene only records the builder;
 * nothing is created until the scene is loaded.
 */
#include "Apps/DemoScene.h"

#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/MeshGraphic.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"

namespace Tessaline::Demo {

using namespace Platform;
using namespace Platform::UI;

namespace {

// Shared by the swatch, the scroll items and SwatchColorHex. Index 0 is the swatch's colour before
// the first click.
constexpr const char* kSwatchColors[] = {"#4FC3F7", "#FF8A65", "#AED581", "#BA68C8", "#FFD54F"};

// A string that does not parse gives white instead of an error, so a typing mistake shows up as a
// white element.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::White()); }

// Uses one point for both the minimum and the maximum anchor, so size is the element's own size
// and position is its offset from that point of the parent. Callers that want a stretched element
// pass zeros and call SetStretch afterwards, which replaces the anchors set here.
std::shared_ptr<GameObject> Node(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto o = GameObject::Create(name, parent);
    auto& rt = o->GetRectTransform();
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return o;
}

// The sprite is a name below Demo/; with null no sprite is set and the image is left with its
// colour alone.
std::shared_ptr<Image> AddImage(GameObject& o, const char* sprite, Color color) {
    auto image = o.AddComponent<Image>();
    if (sprite) image->SetSprite(Sprite::Load(std::string("Demo/") + sprite));
    image->SetColor(color);
    return image;
}

// Raycasts are turned off because a label can cover its parent: the text on the colour button
// stretches over all of it and would otherwise stand between the pointer and the button.
std::shared_ptr<Text> AddText(GameObject& o, std::string text, int size, TextAnchor alignment, Color color) {
    auto t = o.AddComponent<Text>();
    t->SetText(std::move(text));
    t->SetFontSize(size);
    t->SetAlignment(alignment);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    return t;
}

// A bottle of three water layers as one mesh: the shape the game's water uses.
Mesh BottleMesh() {
    // Coordinates are centred on the node. The layers stack upwards from y = -120 in steps of 70,
    // so they fill -120 to -50, -50 to 20 and 20 to 90.
    Mesh mesh;
    const Color layers[] = {Hex("#E53935"), Hex("#43A047"), Hex("#1E88E5")};
    float width = 120, layer = 70, y = -120;
    for (const auto& c : layers) {
        mesh.AddQuad({-width / 2, y}, {width / 2, y + layer}, c);
        y += layer;
    }
    // A pale glass outline: the rim above the water.
    Color glass{1, 1, 1, 0.25f};
    // The walls are 8 wide and stand just outside the water, from x = -68 to -60 and from 60 to
    // 68. They reach y = 140, which is 50 above the top layer. With the base down to -136 the
    // whole shape is 136 by 276 and fits the 160 by 300 node that Build gives it.
    mesh.AddQuad({-width / 2 - 8, -128}, {-width / 2, 140}, glass);
    mesh.AddQuad({width / 2, -128}, {width / 2 + 8, 140}, glass);
    mesh.AddQuad({-width / 2 - 8, -136}, {width / 2 + 8, -128}, glass);
    return mesh;
}

// Nests three levels: the view with its faint backdrop, a viewport that clips, and a content
// rectangle taller than the viewport, which is what makes it scroll.
void BuildScrollView(GameObject& canvas) {
    auto view = Node("ScrollView", &canvas, {0.5f, 0}, {0, 330}, {900, 520});
    AddImage(*view, nullptr, Color(1, 1, 1, 0.06f));
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);

    auto viewport = Node("Viewport", view.get(), {0, 0}, {}, {});
    viewport->GetRectTransform().SetStretch();
    // Insets the viewport by 16 on each side, so the 900 by 520 view shows an area of 868 by 488.
    viewport->GetRectTransform().SetOffsetMin({16, 16});
    viewport->GetRectTransform().SetOffsetMax({-16, -16});
    viewport->AddComponent<RectMask>();
    auto hit = AddImage(*viewport, nullptr, Color::Clear());

    auto content = Node("Content", viewport.get(), {0, 1}, {}, {0, 0});
    auto& crt = content->GetRectTransform();
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top, extra height grows downwards and position 0 shows the first item.
    crt.SetAnchors({0, 1}, {1, 1});
    crt.SetPivot({0.5f, 1});
    const int count = 12;
    const float itemHeight = 110, spacing = 14;
    // The height is worked out by hand and must agree with the item height and spacing given to
    // the layout below: 12 * 110 + 11 * 14 = 1474, about three times the visible 488. The width of
    // 0 adds nothing to the stretched anchors.
    crt.SetSizeDelta({0, count * itemHeight + (count - 1) * spacing});
    crt.SetAnchoredPosition({0, 0});
    auto layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    // The group sets the item widths, which is why the items are created with a width of 0.
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);

    for (int i = 0; i < count; ++i) {
        std::string name = "Item" + std::to_string(i + 1);
        auto item = Node(name.c_str(), content.get(), {0, 1}, {}, {0, itemHeight});
        item->AddComponent<LayoutElement>()->SetPreferredHeight(itemHeight);
        // The divisor matches the length of kSwatchColors and must not exceed it; Item6, at i = 5,
        // takes the first colour again.
        AddImage(*item, nullptr, Hex(kSwatchColors[i % 5]).WithAlpha(0.85f));
        auto label = Node("Label", item.get(), {0, 0}, {}, {});
        label->GetRectTransform().SetStretch();
        label->GetRectTransform().SetOffsetMin({30, 0});
        AddText(*label, "Item " + std::to_string(i + 1), 44, TextAnchor::MiddleLeft, Hex("#102030"));
    }
    // Wired last, once both rectangles exist with their final anchors and size.
    scroll->SetContent(ObjectRef<RectTransform>(&content->GetRectTransform()));
    scroll->SetViewport(ObjectRef<RectTransform>(&viewport->GetRectTransform()));
}

// Works in the canvas's 1080 by 1920 reference units. Elements anchored at y = 1 are placed down
// from the top edge, those at 0.5 from the centre, and the scroll view up from the bottom.
void Build(Scene) {
    auto canvasObject = GameObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetReferenceResolution(Vector2{1080, 1920});
    auto* root = canvasObject.get();

    auto background = Node("Background", root, {0, 0}, {}, {});
    background->GetRectTransform().SetStretch();
    background->AddComponent<Image>()->SetColor(Hex("#1B2838"));

    auto title = Node("Title", root, {0.5f, 1}, {0, -130}, {1000, 160});
    AddText(*title, "<b>Tessaline</b> <color=#FFD54F>engine</color> demo", 72, TextAnchor::MiddleCenter,
            Color::White());

    // A row of sprites: plain, tinted, radially filled and rotated.
    auto row = Node("Sprites", root, {0.5f, 1}, {0, -380}, {960, 220});
    auto circle = Node("Circle", row.get(), {0, 0.5f}, {130, 0}, {180, 180});
    AddImage(*circle, "Bubble", Hex("#4DD0E1"));
    auto ring = Node("Ring", row.get(), {0, 0.5f}, {370, 0}, {180, 180});
    auto fill = AddImage(*ring, "Ring", Hex("#FFB74D"));
    // The fill amount takes effect through the Filled type: 0.7 of a full turn shows 252 degrees
    // of the ring, starting at the top. The bar below does the same vertically, with 0.6 of its
    // height of 180, or 108 units.
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillOrigin(FillOrigin::RadialTop);
    fill->SetFillAmount(0.7f);
    auto starObject = Node("Star", row.get(), {0, 0.5f}, {610, 0}, {180, 180});
    AddImage(*starObject, "Star", Hex("#FFF176"));
    starObject->GetTransform().SetLocalEulerAngles({0, 0, 15});
    auto bar = Node("Bar", row.get(), {0, 0.5f}, {840, 0}, {60, 180});
    auto barImage = AddImage(*bar, "Panel", Hex("#81C784"));
    barImage->SetType(ImageType::Filled);
    barImage->SetFillMethod(FillMethod::Vertical);
    barImage->SetFillAmount(0.6f);

    // The water bottle mesh, slightly see-through by its canvas group.
    auto bottle = Node("Bottle", root, {0.5f, 0.5f}, {-300, 180}, {160, 300});
    bottle->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
    bottle->AddComponent<MeshGraphic>()->SetShape(BottleMesh());

    // The swatch and the button that changes its colour.
    auto swatch = Node("Swatch", root, {0.5f, 0.5f}, {200, 260}, {300, 300});
    AddImage(*swatch, "Circle", Hex(kSwatchColors[0]));

    auto buttonObject = Node("ColorButton", root, {0.5f, 0.5f}, {200, 20}, {460, 130});
    AddImage(*buttonObject, "Button", Hex("#5C6BC0"));
    auto button = buttonObject->AddComponent<Button>();
    auto label = Node("Label", buttonObject.get(), {0, 0}, {}, {});
    label->GetRectTransform().SetStretch();
    AddText(*label, "Change colour", 46, TextAnchor::MiddleCenter, Color::White());

    auto counter = Node("Counter", root, {0.5f, 0.5f}, {200, -100}, {460, 80});
    auto counterText = AddText(*counter, "Clicks: 0", 40, TextAnchor::MiddleCenter, Hex("#B0BEC5"));

    // Has the same anchor and position as the swatch, so the burst comes from the swatch's centre.
    // Moving one means moving the other.
    auto confettiObject = Node("Confetti", root, {0.5f, 0.5f}, {200, 260}, {10, 10});
    auto confetti = confettiObject->AddComponent<ParticleEmitter>();
    confetti->SetStartColor(Hex("#FFD54F"));
    confetti->SetStartColorRange(Hex("#F06292"));
    confetti->SetBurst(40);
    confetti->SetStartSize(16);

    // The listener keeps object references rather than shared pointers and tests each one on every
    // click, so a target that is gone is skipped and the others still update.
    ObjectRef<Image> swatchImage = swatch->GetComponent<Image>();
    ObjectRef<Text> counterRef = counterText;
    ObjectRef<ParticleEmitter> confettiRef = confetti;
    // On the heap so that copies of the listener share one count, and so that the lambda can
    // change it without being mutable.
    auto clicks = std::make_shared<int>(0);
    button->OnClick().AddListener([swatchImage, counterRef, confettiRef, clicks] {
        ++*clicks;
        // The count goes up first, so the first click shows index 1, and the fifth gives 5 % 5 =
        // 0, the starting colour.
        if (auto* image = swatchImage.Get()) image->SetColor(Hex(kSwatchColors[*clicks % SwatchColorCount()]));
        if (auto* text = counterRef.Get()) text->SetText("Clicks: " + std::to_string(*clicks));
        if (auto* effect = confettiRef.Get()) effect->Play();
    });

    BuildScrollView(*root);
}

}  // namespace

// Accepts any int, negative ones included. In C++ -1 % 5 is -1, so adding 5 and reducing again
// gives 4, the last colour; 7 gives 2.
const char* SwatchColorHex(int index) { return kSwatchColors[((index % SwatchColorCount()) + SwatchColorCount()) % SwatchColorCount()]; }
int SwatchColorCount() { return static_cast<int>(sizeof kSwatchColors / sizeof kSwatchColors[0]); }

void RegisterDemoScene() {
    SceneRegistry::Register(kDemoSceneName, Build);
    SceneRegistry::AddToBuildList(kDemoSceneName);
}

}  // namespace Tessaline::Demo
