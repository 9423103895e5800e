/*
 * Turns the JSON of a bottle style into a BottleTemplate and builds the object trees of bottles
 * and water layers from it. Load checks the id, reads the resource and passes it to FromJson,
 * which writes over the defaults and rejects the whole style when a shape or tuning value is
 * malformed. BuildBottleView puts what lifts and tilts under Content, while the tap area, the foot
 * anchor and the add-bottle hint stay on the root. The finished pieces and tuning values reach the
 * views through their SetParts. Both builders are const, so one template can serve many views.
 */
#include "Scripts/Features/Game/Views/BottleTemplate.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/MeshGraphic.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Views/BottleView.h"
#include "Scripts/Features/Game/Views/PouringWaterView.h"
#include "Scripts/Features/Game/Views/ResourceIds.h"
#include "Scripts/Features/Game/Views/WaterView.h"
#include "Scripts/Features/Game/Widgets/IndicatorView.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Json = nlohmann::ordered_json;
using Platform::GameObject;
using Platform::Vector2;
namespace UI = Platform::UI;

// A missing key counts as success and leaves the caller's default in place; only a value that is
// present but not a number fails.
bool ReadFloat(const Json& json, const char* key, float& out) {
    auto it = json.find(key);
    if (it == json.end())
        return true;
    if (!it->is_number())
        return false;
    out = it->get<float>();
    return true;
}

// The array must hold exactly N numbers. A bad element in the middle leaves earlier ones already
// written, which is why the callers read into a local array and copy it out only on success.
template <std::size_t N>
bool ReadFloats(const Json& json, const char* key, float (&out)[N]) {
    auto it = json.find(key);
    if (it == json.end())
        return true;
    if (!it->is_array() || it->size() != N)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number())
            return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

bool ReadVector2(const Json& json, const char* key, Vector2& out) {
    // Starting from the current value lets a missing key write the same default back.
    float v[2] = {out.x, out.y};
    if (!ReadFloats(json, key, v))
        return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadVector3(const Json& json, const char* key, Platform::Vector3& out) {
    float v[3] = {out.x, out.y, out.z};
    if (!ReadFloats(json, key, v))
        return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadColor(const Json& json, const char* key, Platform::Color& out) {
    float v[4] = {out.r, out.g, out.b, out.a};
    if (!ReadFloats(json, key, v))
        return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// An absent object fails only when it is required. Inside it each edge is optional and keeps the
// value already in out, so the order check at the end runs on the merged result.
bool ReadEdges(const Json& json, const char* key, BottleTemplate::Edges& out, bool required) {
    auto it = json.find(key);
    if (it == json.end())
        return !required;
    if (!it->is_object())
        return false;
    // Vertical edges count downwards, so bottom must be the larger number. With all edges at 0
    // beforehand, an object that gives only left = 10 fails, because right stays 0.
    return ReadFloat(*it, "left", out.left) && ReadFloat(*it, "right", out.right) &&
           ReadFloat(*it, "top", out.top) && ReadFloat(*it, "bottom", out.bottom) && out.right > out.left &&
           out.bottom > out.top;
}

std::shared_ptr<GameObject> Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent);
}

// Makes the rectangle follow its parent's full size, with no margin on any side.
void Stretch(Platform::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

// Anchors a rectangle to edges given from the parent's upper-left corner.
void AnchorTo(Platform::RectTransform& rect, const BottleTemplate::Edges& e, Vector2 size) {
    // Anchors count from the lower edge while Edges count from the upper one, hence the flip. In a
    // bottle 480 high, top = 48 and bottom = 432 become the anchors 0.9 and 0.1. Both sizes must
    // be non-zero, which FromJson ensures.
    rect.SetAnchors({e.left / size.x, 1 - e.bottom / size.y}, {e.right / size.x, 1 - e.top / size.y});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

// With both anchors on one point the size delta is the full size, and the zero position puts the
// rectangle's pivot on that point.
void AnchorPoint(Platform::RectTransform& rect, Vector2 anchor, Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
}

std::shared_ptr<UI::Image> AddImage(GameObject& object, const std::string& sprite,
                                    Platform::Color color = {1, 1, 1, 1}) {
    auto image = object.AddComponent<UI::Image>();
    // An empty name means the style has no such sprite; the image is still created, so the views
    // get a valid part.
    if (!sprite.empty())
        image->SetSprite(UI::Sprite::Load(sprite));
    image->SetColor(color);
    // Decorations must not catch taps, which are meant for the transparent image on the bottle's
    // root.
    image->SetRaycastTarget(false);
    return image;
}

// Filling upwards from the foot lets a bottle of reduced volume show only the lower part of an
// image through its fill amount.
void MakeFilled(UI::Image& image) {
    image.SetType(UI::ImageType::Filled);
    image.SetFillMethod(UI::FillMethod::Vertical);
    image.SetFillOrigin(UI::FillOrigin::Bottom);
    image.SetFillAmount(1);
}

// The stream that runs from the mouth of a tilted bottle down to its target.
std::shared_ptr<PouringWaterView> BuildPouringWater(GameObject& content, const BottleTemplate& t) {
    auto stream = Child(content, "PouringWater");
    auto& streamRect = stream->GetRectTransform();
    // With the pivot on the upper edge, the height that BottleView::SetPouringWaterLength sets
    // grows downwards from the mouth.
    streamRect.SetPivot({0.5f, 1});
    AnchorPoint(streamRect, {0.5f, 1}, {100, 100});
    auto streamWater = Child(*stream, "Stream");
    auto& streamWaterRect = streamWater->GetRectTransform();
    // The water takes the middle 24 percent of the stream's width. Its lower end is raised by half
    // the bottle's height plus 40, which is 280 for a height of 480; SetPouringWaterLength adds
    // the same half height to the stream, so the two must change together.
    streamWaterRect.SetAnchors({0.38f, 0}, {0.62f, 1});
    // The stream ends at the target's foot, not below it.
    streamWaterRect.SetOffsetMin({0, t.size.y * 0.5f + 40});
    streamWaterRect.SetOffsetMax({0, 0});
    auto streamImage = AddImage(*streamWater, t.streamSprite);
    auto streamPivot = Child(*stream, "Mouth");
    AnchorPoint(streamPivot->GetRectTransform(), {0.5f, 1}, {40, 40});
    auto pivotImage = AddImage(*streamPivot, t.streamPivotSprite);
    auto pouring = stream->AddComponent<PouringWaterView>();
    pouring->SetParts(streamImage, pivotImage, streamWaterRect);
    // The stream stays hidden until SetPouringWaterVisible turns it on.
    stream->SetActive(false);
    return pouring;
}

// The burst that celebrates a bottle filled with one colour.
std::shared_ptr<UI::ParticleEmitter> BuildConfetti(GameObject& content, const BottleTemplate& t) {
    auto confettiObject = Child(content, "Confetti");
    // The burst starts at the upper edge of the tube, in the middle of the width; a tube top of 48
    // in a height of 480 gives the anchor 0.9.
    AnchorPoint(confettiObject->GetRectTransform(), {0.5f, 1 - t.tube.top / t.size.y}, {10, 10});
    auto confetti = confettiObject->AddComponent<UI::ParticleEmitter>();
    if (!t.confettiSprite.empty())
        confetti->SetSprite(UI::Sprite::Load(t.confettiSprite));
    confetti->SetBurst(48);
    confetti->SetStartSize(14);
    confetti->SetStartSpeed(380, 720);
    confetti->SetStartLifetime(1.3f);
    confetti->SetSpreadAngle(55);
    confetti->SetGravity({0, -1100});
    confetti->SetDuration(0.1f);
    return confetti;
}

// Carries both results out of BuildAddBottleHint: the object to show or hide and the badge that
// receives the count.
struct AddBottleHintParts {
    std::shared_ptr<GameObject> hint;
    std::shared_ptr<IndicatorView> freeUseIndicator;
};

// The add-bottle placeholder's decoration: a plus button with the free-use badge.
AddBottleHintParts BuildAddBottleHint(GameObject& root, const BottleTemplate& t) {
    // The hint hangs on the root and not on Content, so lifting or tilting the bottle does not
    // move it.
    auto hint = Child(root, "AddBottleHint");
    Stretch(hint->GetRectTransform());
    auto plus = Child(*hint, "Plus");
    AnchorPoint(plus->GetRectTransform(), {0.5f, 0.42f}, {96, 96});
    AddImage(*plus, "Sprites/UI/ButtonRound", {0.33f, 0.74f, 0.45f, 1});
    auto plusIcon = Child(*plus, "Icon");
    AnchorPoint(plusIcon->GetRectTransform(), {0.5f, 0.55f}, {56, 56});
    AddImage(*plusIcon, t.addBottleSprite);
    auto badge = Child(*plus, "Badge");
    AnchorPoint(badge->GetRectTransform(), {0.92f, 0.92f}, {44, 44});
    AddImage(*badge, t.badgeSprite, {0.93f, 0.27f, 0.30f, 1});
    auto badgeIcon = Child(*badge, "AdIcon");
    AnchorPoint(badgeIcon->GetRectTransform(), {0.5f, 0.5f}, {26, 26});
    AddImage(*badgeIcon, "Sprites/Icons/Next");
    auto badgeText = Child(*badge, "Number");
    Stretch(badgeText->GetRectTransform());
    auto number = badgeText->AddComponent<UI::Text>();
    number->SetFontSize(26);
    number->SetStyle(UI::FontStyle::Bold);
    number->SetAlignment(UI::TextAnchor::MiddleCenter);
    number->SetRaycastTarget(false);
    auto indicator = badge->AddComponent<IndicatorView>();
    indicator->SetParts(badgeIcon, number);
    return {hint, indicator};
}

// The template's tuning values the view reads while it animates.
void CopyTuning(const BottleTemplate& t, BottleView::Parts& parts) {
    // A new tuning value for the bottle has to be added in four places: the template's field,
    // FromJson, this copy and BottleView::SetParts. The wave size and the hidden colours are not
    // here because BuildWaterView passes them to the water view.
    parts.renderGhostColor = t.renderGhostColor;
    parts.pouringWaterOffset = t.pouringWaterOffset;
    parts.pivotPouringRightPosition = t.pivotPouringRightPosition;
    parts.pivotPouringLeftPosition = t.pivotPouringLeftPosition;
    parts.pivotNormalPosition = t.pivotNormalPosition;
    parts.pouringAngleMinMax = t.pouringAngleMinMax;
    parts.pouringOutOffset = t.pouringOutOffset;
    parts.pouringWaterDurationMinMax = t.pouringWaterDurationMinMax;
    parts.rotationOffetMax = t.rotationOffetMax;
    parts.renderSizeOffset = t.renderSizeOffset;
    parts.renderFillOffset = t.renderFillOffset;
    parts.cutLineHightOffset = t.cutLineHightOffset;
    parts.selectionOffset = t.selectionOffset;
}

}  // namespace

std::optional<BottleTemplate> BottleTemplate::Load(std::string_view id) {
    // The id becomes part of a resource path, so it is checked before the path is put together.
    if (!ResourceIds::IsValid(id)) {
        Platform::Log::Warning("Bottle style id refused: \"" + std::string(id) + "\"");
        return std::nullopt;
    }
    const std::string path = "Bottles/" + std::string(id);
    if (!Platform::Storage::Resources::Exists(path))
        return std::nullopt;
    auto json = Platform::Storage::Resources::LoadJson(path);
    if (!json)
        return std::nullopt;
    std::string error;
    // FromJson does not log; it names the failing part in error, and the path is added here where
    // it is known.
    auto result = FromJson(*json, error);
    if (!result)
        Platform::Log::Error("Bottle template \"" + path + "\" is invalid: " + error);
    return result;
}

// Starts from the field defaults and returns at the first failing part, so error names one problem
// at most. The sprites object, interior and waterContainer are required; size, tube and the tuning
// values may be left out.
std::optional<BottleTemplate> BottleTemplate::FromJson(const Json& json, std::string& error) {
    BottleTemplate t;
    if (!json.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    // The builders divide by both sides of the size to get anchors, so zero and negative sizes are
    // refused.
    if (!ReadVector2(json, "size", t.size) || t.size.x <= 0 || t.size.y <= 0) {
        error = "size";
        return std::nullopt;
    }
    auto sprites = json.find("sprites");
    if (sprites == json.end() || !sprites->is_object()) {
        error = "sprites";
        return std::nullopt;
    }
    // Sprite names are lenient: a missing or non-text entry leaves the name empty, and the
    // builders then skip loading that sprite.
    auto text = [&](const char* key, std::string& out) {
        auto it = sprites->find(key);
        if (it != sprites->end() && it->is_string())
            out = it->get<std::string>();
    };
    text("body", t.bodySprite);
    text("gloss", t.glossSprite);
    text("cutLine", t.cutLineSprite);
    text("stream", t.streamSprite);
    text("streamPivot", t.streamPivotSprite);
    text("confetti", t.confettiSprite);
    text("hiddenMark", t.hiddenMarkSprite);
    text("addBottle", t.addBottleSprite);
    text("badge", t.badgeSprite);
    if (!ReadEdges(json, "interior", t.interior, true) ||
        !ReadEdges(json, "waterContainer", t.waterContainer, true)) {
        error = "interior or waterContainer";
        return std::nullopt;
    }
    // The tube takes the interior's edges before its own are read, so a style may leave it out or
    // override part of it. A tube with only top = 40 keeps the interior's left, right and bottom.
    t.tube = t.interior;
    // The chain stops at the first value that fails, and t is then discarded, so a half-read
    // template never reaches the caller.
    const bool ok = ReadEdges(json, "tube", t.tube, false) &&
                    ReadColor(json, "renderGhostColor", t.renderGhostColor) &&
                    ReadVector3(json, "pouringWaterOffset", t.pouringWaterOffset) &&
                    ReadVector2(json, "pivotPouringLeftPosition", t.pivotPouringLeftPosition) &&
                    ReadVector2(json, "pivotPouringRightPosition", t.pivotPouringRightPosition) &&
                    ReadVector2(json, "pivotNormalPosition", t.pivotNormalPosition) &&
                    ReadVector2(json, "pouringAngleMinMax", t.pouringAngleMinMax) &&
                    ReadVector3(json, "pouringOutOffset", t.pouringOutOffset) &&
                    ReadVector2(json, "pouringWaterDurationMinMax", t.pouringWaterDurationMinMax) &&
                    ReadFloat(json, "rotationOffetMax", t.rotationOffetMax) &&
                    ReadFloat(json, "renderSizeOffset", t.renderSizeOffset) &&
                    ReadFloat(json, "renderFillOffset", t.renderFillOffset) &&
                    ReadFloat(json, "cutLineHightOffset", t.cutLineHightOffset) &&
                    ReadVector2(json, "selectionOffset", t.selectionOffset) &&
                    ReadVector2(json, "maxWaveSize", t.maxWaveSize) &&
                    ReadColor(json, "hiddenWaterColor", t.hiddenWaterColor) &&
                    ReadColor(json, "hiddenIndicatorColor", t.hiddenIndicatorColor);
    if (!ok) {
        error = "a tuning value has the wrong form";
        return std::nullopt;
    }
    return t;
}

// Creates the objects first, then adds the BottleView and gives it all its parts in one SetParts
// call. The view still needs Initialize and SetBottle before it reacts to taps and shows water.
std::shared_ptr<BottleView> BottleTemplate::BuildBottleView(GameObject* parent,
                                                            const std::string& name) const {
    auto root = GameObject::Create(name, parent);
    auto& rootRect = root->GetRectTransform();
    rootRect.SetSizeDelta(size);
    auto layout = root->AddComponent<UI::LayoutElement>();
    // The preferred height does more than place the bottle in its row: SetPouringWaterLength reads
    // it as the bottle's height.
    layout->SetPreferredWidth(size.x);
    layout->SetPreferredHeight(size.y);
    // The tap area: the whole bottle.
    auto hit = root->AddComponent<UI::Image>();
    // Alpha 0 keeps this image invisible, and its raycast target is left alone, unlike that of the
    // decorations made by AddImage.
    hit->SetColor({1, 1, 1, 0});
    auto button = root->AddComponent<UI::Button>();

    // A marker of zero size at the foot. As a child of the root it stays where it is while Content
    // is lifted or tilted.
    auto bottom = Child(*root, "BottomAnchor");
    AnchorPoint(bottom->GetRectTransform(), {0.5f, 0}, {0, 0});

    auto content = Child(*root, "Content");
    auto& contentRect = content->GetRectTransform();
    // The resting pivot; BottleView swaps it for a pouring pivot and later brings this one back.
    contentRect.SetPivot(pivotNormalPosition);
    Stretch(contentRect);
    // Its own canvas lets SetSortingOrder raise the moving part of one bottle above its
    // neighbours.
    auto canvas = content->AddComponent<UI::Canvas>();

    auto render = Child(*content, "Render");
    Stretch(render->GetRectTransform());
    auto renderImage = AddImage(*render, bodySprite);
    MakeFilled(*renderImage);

    auto mask = Child(*content, "WaterMask");
    // The mask covers the inside of the glass, not the whole sprite.
    AnchorTo(mask->GetRectTransform(), interior, size);
    // The mask draws nothing itself, having no sprite and alpha 0. BottleView uses its rectangle
    // and fill amount to work out the outline that clips the water.
    auto maskImage = AddImage(*mask, "", {1, 1, 1, 0});
    MakeFilled(*maskImage);

    // The water stands on the container's lower edge, flipped to count from below: a bottom of 456
    // in a height of 480 gives 0.05.
    const Vector2 waterAnchor{0.5f, 1 - waterContainer.bottom / size.y};
    const Vector2 waterSize{waterContainer.right - waterContainer.left,
                            waterContainer.bottom - waterContainer.top};
    // Marks where the water's foot belongs inside the glass. It tilts with Content, and BottleView
    // places Water relative to it after each rotation, so both must start from the same anchor.
    auto reference = Child(*content, "WaterReference");
    AnchorPoint(reference->GetRectTransform(), waterAnchor, {0, 0});

    auto water = Child(*content, "Water");
    auto& waterRect = water->GetRectTransform();
    // The pivot at the middle of the foot makes Water turn about the point that is pinned to the
    // reference.
    waterRect.SetPivot({0.5f, 0});
    AnchorPoint(waterRect, waterAnchor, waterSize);
    // The parent of the water layers, whose anchors are shares of its height. It should hold
    // nothing else, because BottleView derives a layer's place from its sibling index.
    auto container = Child(*water, "WaterContainer");
    Stretch(container->GetRectTransform());

    auto gloss = Child(*content, "Gloss");
    Stretch(gloss->GetRectTransform());
    auto glossImage = AddImage(*gloss, glossSprite);
    MakeFilled(*glossImage);

    auto cut = Child(*content, "CutLine");
    // As wide as the tube. The centre position is provisional, since SetCutLineOnPosition moves
    // the line to the upper end of the visible glass.
    AnchorPoint(cut->GetRectTransform(), {0.5f, 0.5f}, {tube.right - tube.left, 8});
    AddImage(*cut, cutLineSprite, {1, 1, 1, 0.9f});
    // InvalidateWaterSections shows the line once the bottle's volume differs from its maximum.
    cut->SetActive(false);

    auto pouring = BuildPouringWater(*content, *this);
    auto confetti = BuildConfetti(*content, *this);
    auto hint = BuildAddBottleHint(*root, *this);

    auto view = root->AddComponent<BottleView>();
    BottleView::Parts parts;
    parts.contentTransform = contentRect;
    parts.bottomAnchor = bottom->GetRectTransform();
    parts.waterReferenceTransform = reference->GetRectTransform();
    parts.waterTransform = waterRect;
    parts.waterContainer = container->GetRectTransform();
    parts.cutLine = cut->GetRectTransform();
    parts.render = renderImage;
    parts.waterMask = maskImage;
    parts.gloss = glossImage;
    parts.selfButton = button;
    parts.addBottleHint = hint.hint;
    parts.freeUseIndicator = hint.freeUseIndicator;
    parts.layout = layout;
    parts.canvas = canvas;
    parts.pouringWaterView = pouring;
    parts.confetti = {confetti};
    CopyTuning(*this, parts);
    view->SetParts(parts);
    // Hides the hint at once, without relying on the view's Awake to have run.
    hint.hint->SetActive(false);
    return view;
}

// Builds one layer without a size, volume or colour of its own; BottleView sets these when it lays
// the layer out. The resting body, the wave and the surface are separate meshes, and none of them
// takes taps.
std::shared_ptr<WaterView> BottleTemplate::BuildWaterView(GameObject* parent) const {
    auto root = GameObject::Create("Water", parent);
    auto idle = Child(*root, "Idle");
    Stretch(idle->GetRectTransform());
    auto idleMesh = idle->AddComponent<UI::MeshGraphic>();
    idleMesh->SetRaycastTarget(false);

    auto wave = Child(*root, "Wave");
    auto& waveRect = wave->GetRectTransform();
    // The wave is pinned to the layer's upper edge with no height, and its pivot on the lower side
    // makes any height it gets rise from that edge.
    waveRect.SetPivot({0.5f, 0});
    waveRect.SetAnchors({0, 1}, {1, 1});
    waveRect.SetOffsetMin({0, 0});
    waveRect.SetOffsetMax({0, 0});
    auto waveMesh = wave->AddComponent<UI::MeshGraphic>();
    waveMesh->SetRaycastTarget(false);

    auto surface = Child(*root, "Surface");
    Stretch(surface->GetRectTransform());
    auto surfaceMesh = surface->AddComponent<UI::MeshGraphic>();
    surfaceMesh->SetRaycastTarget(false);

    auto mark = Child(*root, "HiddenIndicator");
    AnchorPoint(mark->GetRectTransform(), {0.5f, 0.5f}, {58, 58});
    // The mark starts fully transparent; its real colour travels separately as
    // hiddenIndicatorColor.
    auto markImage = AddImage(*mark, hiddenMarkSprite, {1, 1, 1, 0});
    auto markGroup = mark->AddComponent<UI::CanvasGroup>();

    auto view = root->AddComponent<WaterView>();
    WaterView::Parts parts;
    parts.idle = idleMesh;
    parts.wave = waveMesh;
    parts.surface = surfaceMesh;
    parts.waveTransform = waveRect;
    parts.hiddenIndicator = markImage;
    parts.hiddenIndicatorCanvasGroup = markGroup;
    parts.hiddenWaterColor = hiddenWaterColor;
    parts.hiddenIndicatorColor = hiddenIndicatorColor;
    parts.maxWaveSize = maxWaveSize;
    view->SetParts(parts);
    return view;
}

}  // namespace Korvashane::Tessaline::Features::Game
