/*
 * Shows one bottle: its glass, its stack of water layers, its pose while selected or pouring, and
 * its effects. SetParts must come first, then Initialize, then SetBottle, which fills the stack
 * with views from the pool. _watersViews runs from the lowest layer to the top one and must match
 * the sibling order under _waterContainer, because layout reads both. Lifting and resetting share
 * _contentTransformRoutine, so each stops the running move before it starts its own. Volume and
 * pose setters only change transforms and values; LateUpdate compares the result with the last
 * frame and rebuilds the water meshes when needed.
 */
#include "Scripts/Features/Game/Views/BottleView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Views/WaterMeshBuilder.h"
#include "Scripts/Features/Game/Views/WaterViewPool.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Korvashane::Engine::Extentions::MiscExtentions;
using Platform::Mathf::Clamp01;

// Lifting is quicker than lowering, so a tap is answered at once and the return looks softer.
constexpr float SelectDuration = 0.1f;
constexpr float DeselectDuration = 0.3f;
constexpr float ResetDuration = 0.3f;
// Layers reach this far past both sides of the container, so a tilted bottle still finds water at
// its walls; the clip outline bounds what is drawn.
constexpr float LayerOverhang = 300.0f;
// How far the lowest layer reaches below the container, to fill the foot of the glass.
constexpr float FootDepth = 50.0f;
constexpr float WavePhaseSpeed = 7.0f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// --- BottleWaterHandler ---

float BottleWaterHandler::WaterVolume() const {
    return _waterView->GetVolume();
}

// Lays out this layer alone. Layers above it keep their place until InvalidateWaterSections runs,
// which suits pouring, where the top layer changes.
void BottleWaterHandler::SetWaterVolume(float volume) {
    _waterView->SetVolume(volume);
    _bottleView->InvalidateWaterSection(*_waterView);
}

float BottleWaterHandler::WaterWaveSize() const {
    return _waterView->GetWaveSize();
}
void BottleWaterHandler::SetWaterWaveSize(float size) {
    _waterView->SetWaveSize(size);
}
void BottleWaterHandler::SetWaterWaving(bool waving) {
    _waterView->SetWaving(waving);
}
void BottleWaterHandler::SetVisible() {
    _waterView->SetHidden(false, true);
}
void BottleWaterHandler::SetHiddenIndicatorEnabled(bool enabled) {
    _waterView->SetHiddenIndicatorEnabled(enabled, true);
}
// The layer's view goes back to the pool or is destroyed, so the handler must not be used after
// this call.
void BottleWaterHandler::RemoveWater() {
    _bottleView->RemoveWater(_waterView);
}

// --- life and binding ---

void BottleView::SetParts(const Parts& parts) {
    _contentTransform = parts.contentTransform;
    _bottomAnchor = parts.bottomAnchor;
    _waterReferenceTransform = parts.waterReferenceTransform;
    _waterTransform = parts.waterTransform;
    _waterContainer = parts.waterContainer;
    _cutLine = parts.cutLine;
    _render = parts.render;
    _waterMask = parts.waterMask;
    _gloss = parts.gloss;
    _selfButton = parts.selfButton;
    _addBottleHint = parts.addBottleHint;
    _freeUseIndicator = parts.freeUseIndicator;
    _layout = parts.layout;
    _canvas = parts.canvas;
    _pouringWaterView = parts.pouringWaterView;
    _confetti = parts.confetti;
    _renderGhostColor = parts.renderGhostColor;
    _pouringWaterOffset = parts.pouringWaterOffset;
    _pivotPouringRightPosition = parts.pivotPouringRightPosition;
    _pivotPouringLeftPosition = parts.pivotPouringLeftPosition;
    _pivotNormalPosition = parts.pivotNormalPosition;
    _pouringAngleMinMax = parts.pouringAngleMinMax;
    _pouringOutOffset = parts.pouringOutOffset;
    _pouringWaterDurationMinMax = parts.pouringWaterDurationMinMax;
    _rotationOffetMax = parts.rotationOffetMax;
    _renderSizeOffset = parts.renderSizeOffset;
    _renderFillOffset = parts.renderFillOffset;
    _cutLineHightOffset = parts.cutLineHightOffset;
    _selectionOffset = parts.selectionOffset;
}

// Only hides the hint when no one has asked for it yet; SetActiveAddBottleHint records that
// request in the flag.
void BottleView::Awake() {
    // A placeholder may be set up before its row is shown (and so before this runs).
    if (_addBottleHint && !_isAddBottleHintActive)
        _addBottleHint->SetActive(false);
}

// The click listener captures a bare this, so it has to be gone before the view is.
// RemoveAllListeners also drops listeners that others put on the same button.
void BottleView::OnDestroy() {
    _clickConnection.Disconnect();
    if (_selfButton)
        _selfButton->OnClick().RemoveAllListeners();
}

// Needs the button from SetParts. It only empties the list of layers; handing views back to the
// pool is the work of ClearWater.
void BottleView::Initialize() {
    _watersViews.clear();
    _state = BottleViewState::None;
    if (_selfButton)
        _clickConnection = _selfButton->OnClick().AddListener([this] { OnSelfClick(); });
}

void BottleView::OnSelfClick() {
    if (OnBottleClickListener)
        OnBottleClickListener(*this);
}

// Replaces all that is shown with the given bottle. The old layers are returned first, then one
// view is taken per layer in the order of Content, the first becoming the lowest. Without a pool
// or a container the bottle is left with no water.
void BottleView::SetBottle(const Bottle& bottle) {
    _bottleId = bottle.Id();
    SetVolume(bottle.Volume());
    SetMaxVolume(bottle.MaxVolume());
    ClearWater();
    auto pool = WaterViewPool::Instance();
    if (!pool || !_waterContainer)
        return;
    for (const auto& layer : bottle.Content()) {
        auto water = pool->Pop(_waterContainer->GetGameObject());
        water->Initialize();
        // The id and the volume must be set before AddWaterView, which checks the id for
        // duplicates and lays the layer out by its volume.
        water->SetWaterId(layer.Id());
        water->SetColorId(layer.ColorId());
        water->SetHidden(layer.IsHidden(), false);
        water->SetVolume(static_cast<float>(layer.Volume()));
        AddWaterView(water);
    }
}

// This volume is how much of the glass exists, not how much water is in it. A bottle with volume 3
// and maximum 4 shows three quarters of its body.
void BottleView::SetVolume(std::int32_t volume) {
    _volume = volume;
    InvalidateWaterSections();
}

void BottleView::SetMaxVolume(std::int32_t maxVolume) {
    _maxVolume = maxVolume;
    // The share of the container's height that one unit of water takes: a maximum of 4 gives 0.25.
    // A maximum of 0 gives 0, which flattens the layers instead of dividing by zero.
    _waterSectionSize = maxVolume != 0 ? 1.0f / static_cast<float>(maxVolume) : 0.0f;
    InvalidateWaterSections();
}

// The share of the glass, where GetBottleFill gives the share of water. With maximum 4, volume 3
// and water 2 they return 0.75 and 0.5.
float BottleView::VolumeFill() const {
    return _maxVolume != 0 ? static_cast<float>(_volume) / static_cast<float>(_maxVolume) : 0.0f;
}

std::string BottleView::DescribeView() const {
    return GetGameObject().Name() + "." + std::to_string(_bottleId);
}

// --- water layers ---

void BottleView::AddWaterView(const std::shared_ptr<WaterView>& waterView) {
    // Both checks come before any change, so a refused view leaves the stack as it was.
    if (!waterView)
        throw Platform::ArgumentNullException("waterView");
    if (ContainsWater(waterView->GetWaterId()))
        throw Platform::ArgumentException("Water with id " + std::to_string(waterView->GetWaterId()) +
                                          " already present in " + DescribeView());
    _watersViews.push_back(waterView);
    auto& object = waterView->GetGameObject();
    if (object.Parent() != &_waterContainer->GetGameObject())
        object.SetParent(&_waterContainer->GetGameObject(), Platform::KeepWorld::No);
    // The new layer must be the last sibling as well as the last entry in _watersViews, since
    // InvalidateWaterSection uses the sibling index to find the layer below.
    object.SetAsLastSibling();
    InvalidateWaterSections();
}

void BottleView::RemoveWater(const std::shared_ptr<WaterView>& waterView) {
    auto it = std::find(_watersViews.begin(), _watersViews.end(), waterView);
    if (it != _watersViews.end())
        _watersViews.erase(it);
    // A null or already destroyed view is still taken off the list, but there is nothing left to
    // give back.
    if (!waterView || !waterView->IsAlive())
        return;
    waterView->GetGameObject().SetActive(false);
    if (auto pool = WaterViewPool::Instance()) {
        pool->Push(waterView);
    } else {
        waterView->GetGameObject().Destroy();
    }
}

void BottleView::ClearWater() {
    // The list is moved out first, so the bottle already counts as empty while its views are being
    // returned.
    auto views = std::move(_watersViews);
    _watersViews.clear();
    auto pool = WaterViewPool::Instance();
    for (auto& view : views) {
        if (!view || !view->IsAlive())
            continue;
        if (pool) {
            pool->Push(view);
        } else {
            view->GetGameObject().Destroy();
        }
    }
}

std::shared_ptr<WaterView> BottleView::FindWaterView(std::int32_t id) const {
    for (const auto& view : _watersViews)
        if (view->GetWaterId() == id)
            return view;
    return nullptr;
}

// Throws for an unknown id instead of returning an empty handler. The handler receives a shared
// pointer to this view, so the view itself must be owned by one.
BottleWaterHandler BottleView::GetWaterHandler(std::int32_t waterId) {
    auto view = FindWaterView(waterId);
    if (!view)
        throw Platform::KeyNotFoundException("Water with id " + std::to_string(waterId) +
                                             " not found in bottle view " + std::to_string(_bottleId));
    return BottleWaterHandler(std::static_pointer_cast<BottleView>(shared_from_this()), view);
}

// A float sum, because a layer's volume takes fractional values while it is being poured.
float BottleView::GetWaterVolume() const {
    float sum = 0;
    for (const auto& view : _watersViews)
        sum += view->GetVolume();
    return sum;
}

float BottleView::GetBottleFill() const {
    return _maxVolume != 0 ? GetWaterVolume() / static_cast<float>(_maxVolume) : 0.0f;
}

// Goes from the lowest layer up, because each one starts at the upper anchor that the one below
// has just received.
void BottleView::InvalidateWaterSections() {
    for (const auto& view : _watersViews)
        InvalidateWaterSection(*view);
    if (_cutLine)
        _cutLine->GetGameObject().SetActive(_volume != _maxVolume);
    // With either volume at 0 there is no usable share, so the fill amounts and the cut line keep
    // their last values.
    if (_volume != 0 && _maxVolume != 0) {
        const float fill = static_cast<float>(_volume) / static_cast<float>(_maxVolume);
        if (_render)
            _render->SetFillAmount(fill + _renderFillOffset);
        if (_gloss)
            _gloss->SetFillAmount(fill + _renderFillOffset);
        // The mask gets the plain share without _renderFillOffset, which corrects only the drawn
        // glass.
        if (_waterMask)
            _waterMask->SetFillAmount(fill);
        // Comes after the fills, because the line's place is read from the fill amount of the
        // render.
        SetCutLineOnPosition();
    }
}

// Places one layer on top of the layer below it, in shares of the container's height. A view that
// is not a child of the container is an error, because its sibling index would mean nothing.
void BottleView::InvalidateWaterSection(WaterView& waterView) {
    auto& object = waterView.GetGameObject();
    if (!_waterContainer || object.Parent() != &_waterContainer->GetGameObject())
        throw Platform::InvalidOperationException();
    const int index = object.SiblingIndex();
    float bottom = 0;
    if (index >= 1 && index - 1 < static_cast<int>(_watersViews.size()))
        bottom = _watersViews[static_cast<std::size_t>(index - 1)]->WaterTransform().AnchorMax().y;
    // With a maximum of 4, a lowest layer of volume 2 spans 0 to 0.5, and a layer of volume 1
    // above it spans 0.5 to 0.75.
    const float top = bottom + waterView.GetVolume() * _waterSectionSize;
    auto& rect = waterView.WaterTransform();
    // The larger of the two values keeps the upper anchor from falling below the lower one.
    rect.SetAnchors({0, bottom}, {1, std::max(bottom, top)});
    if (index == 0) {
        // The lowest layer also fills the foot, and its upper edge climbs out of it during the
        // first half unit. At volume 0 both edges lie at -50, so nothing shows; at 0.25 the upper
        // edge is at -25; from 0.5 on it is at 0.
        const float m = Clamp01(waterView.GetVolume() * 2);
        rect.SetOffsetMin({-LayerOverhang, -FootDepth});
        rect.SetOffsetMax({LayerOverhang, -FootDepth * (1 - m)});
    } else {
        rect.SetOffsetMin({-LayerOverhang, 0});
        rect.SetOffsetMax({LayerOverhang, 0});
    }
    const float scale = _waterReferenceTransform ? _waterReferenceTransform->LocalScale().y : 1.0f;
    waterView.SetParentScale(scale);
    waterView.InvalidateRotation();
}

// Works from world corners, so the line follows the glass when it is moved or tilted. The
// midpoints of the lower and upper sides are joined, and the line is put at the render's fill
// share between them.
void BottleView::SetCutLineOnPosition() {
    if (!_cutLine || !_render)
        return;
    Platform::Vector3 corners[4];
    _render->GetRectTransform().GetWorldCorners(corners);
    const auto bottom = (corners[0] + corners[3]) * 0.5f;
    const auto top = (corners[1] + corners[2]) * 0.5f;
    const float fill = _render->FillAmount();
    _cutLine->SetPosition(Platform::Vector3::LerpUnclamped(bottom, top, fill));
    // The correction is applied in local units and grows with the fill, so a fuller glass lowers
    // the line more.
    auto anchored = _cutLine->AnchoredPosition();
    _cutLine->SetAnchoredPosition({anchored.x, anchored.y - fill * _cutLineHightOffset});
}

void BottleView::ForceWaving() {
    if (!_watersViews.empty())
        _watersViews.back()->ForceWaving();
}

void BottleView::SetHiddenIndicatorEnabled(bool indicatorEnabled) {
    for (const auto& view : _watersViews)
        view->SetHiddenIndicatorEnabled(indicatorEnabled, true);
}

// --- states ---

void BottleView::SetState(BottleViewState state) {
    if (state == _state)
        return;
    _state = state;
    if (OnBottleStateListener)
        OnBottleStateListener(*this);
    // Tested after the listener has run: if the listener moved the bottle to another state, the
    // selection feedback is left out.
    if (_state != BottleViewState::Selected)
        return;
    if (auto app = App()) {
        if (auto vibration = app->GetVibrationService())
            vibration->PlaySelectionVibration();
        if (auto audio = app->GetAudioService())
            audio->PlayBottleSelectionSound();
    }
}

// A pouring bottle refuses selection, because the lift would compete with the pour for the same
// transform. The move starts from wherever the content is now, so a quick second tap turns it
// round without a jump.
void BottleView::SetSelected(bool selected) {
    if (IsPouring())
        throw Platform::InvalidOperationException("Bottle " + DescribeView() +
                                                  " can not be selected: is pouring!");
    SetState(selected ? BottleViewState::Selected : BottleViewState::None);
    StopContentTransformRoutine();
    // Reads the stored state and not the argument, since the state listener may have changed it in
    // between.
    const bool lifting = _state == BottleViewState::Selected;
    StartContentMove(lifting ? _selectionOffset : Platform::Vector2::Zero(),
                     lifting ? SelectDuration : DeselectDuration, lifting);
}

void BottleView::StartContentMove(Platform::Vector2 end, float duration, bool selecting) {
    if (!_contentTransform)
        return;
    // An inactive view jumps straight to the end position instead of starting a routine.
    if (!IsActiveAndEnabled()) {
        _contentTransform->SetAnchoredPosition(end);
        return;
    }
    const auto start = _contentTransform->AnchoredPosition();
    auto content = _contentTransform;
    _contentTransformRoutine = StartContinuesAction(duration, 0, [content, start, end, selecting](float p) {
        // The content may be destroyed while the routine is still running, so it is tested on each
        // step.
        if (!content)
            return;
        const float value = selecting ? MiscExtentions::InterpolateAccelerateDeccelerate(p)
                                      : MiscExtentions::InterpolateDecelerate(p, 1);
        content->SetAnchoredPosition(start + (end - start) * Clamp01(value));
    });
}

// Selected is refused here because selection also has to lift the bottle, which only SetSelected
// does.
void BottleView::SetBottlePouringState(BottleViewState bottleViewState) {
    if (bottleViewState == BottleViewState::Selected)
        throw Platform::ArgumentException(ToString(bottleViewState) + " is not permitted!");
    SetState(bottleViewState);
}

// --- poses and stream ---

Platform::Quaternion BottleView::BottleRotation() const {
    return _contentTransform->Rotation();
}

// Tilts the glass but keeps the water and the stream upright in the world. The water is then put
// back on its reference point and raised as the tilt grows.
void BottleView::SetBottleRotation(const Platform::Quaternion& rotation) {
    _contentTransform->SetLocalRotation(rotation);
    if (!_waterTransform || !_waterReferenceTransform)
        return;
    _waterTransform->SetRotation(Platform::Quaternion::Identity());
    if (auto stream = _pouringWaterView.Get())
        stream->GetTransform().SetRotation(Platform::Quaternion::Identity());
    // Water has just been set upright in the world, so its local angle is the glass's tilt with
    // the opposite sign; the absolute sine drops that sign.
    const float angle = _waterTransform->LocalEulerAngles().z * Platform::Mathf::Deg2Rad;
    const float v = std::min(1.0f, std::fabs(std::sin(angle)));
    // The rise is slow at first and steep later. At 30 degrees v is 0.5, the inner values are 0.05
    // and 0.55, and the rise is 0.3; at 90 degrees it is 1. With _rotationOffetMax at 90 and a
    // scale of 1, that lifts the water by 27 and 90 units.
    const float rise = Lerp(Lerp(0.0f, 0.1f, v), Lerp(0.1f, 1.0f, v), v);
    const float scale = GetTransform().LossyScale().x;
    _waterTransform->SetPosition(_waterReferenceTransform->Position() +
                                 Platform::Vector3::Up() * (rise * scale * _rotationOffetMax));
}

Platform::Vector3 BottleView::BottlePosition() const {
    return _contentTransform->Position();
}

void BottleView::SetBottlePosition(Platform::Vector3 position) {
    _contentTransform->SetPosition(position);
}

// Changes the point the bottle turns about without moving the picture. A new pivot alone would
// shift the content, so the shift is measured at the water reference and taken back from the
// position.
void BottleView::SetPivotPosition(Platform::Vector2 pivot) {
    if (!_contentTransform || !_waterReferenceTransform)
        return;
    const auto before = _waterReferenceTransform->Position();
    _contentTransform->SetPivot(pivot);
    const auto after = _waterReferenceTransform->Position();
    _contentTransform->SetPosition(_contentTransform->Position() - (after - before));
}

// Direction 1 turns about the left pivot; every other value takes the right one.
void BottleView::SetPouringOutPivotPosition(int pouringOutDirection) {
    SetPivotPosition(pouringOutDirection == 1 ? _pivotPouringLeftPosition : _pivotPouringRightPosition);
}

void BottleView::StopContentTransformRoutine() {
    _contentTransformRoutine.Stop();
}

// Stops the move and restores the resting pivot but leaves the bottle where it is; ResetPosition
// does the same and then brings it home.
void BottleView::HoldPosition() {
    StopContentTransformRoutine();
    SetPivotPosition(_pivotNormalPosition);
}

void BottleView::ResetPosition() {
    StopContentTransformRoutine();
    SetPivotPosition(_pivotNormalPosition);
    if (_contentTransform) {
        if (IsActiveAndEnabled()) {
            auto content = _contentTransform;
            _contentTransformRoutine = StartContinuesAction(ResetDuration, 0, [content](float p) {
                if (!content)
                    return;
                // Each step starts from the current position, not from a stored start, so the
                // bottle closes in faster than progress alone would: at p = 0.5 it covers half of
                // what is left. At p = 1 it lands exactly on zero.
                const auto current = content->AnchoredPosition();
                content->SetAnchoredPosition(current + (Platform::Vector2::Zero() - current) * Clamp01(p));
            });
        } else {
            _contentTransform->SetAnchoredPosition(Platform::Vector2::Zero());
        }
    }
    InvalidateWaterSections();
}

// Finds where the content would be in the world if the bottle stood upright at rest with its
// current pivot. It takes that pose for a moment, reads the position and puts the old pose back
// before returning, so no frame shows it. The content transform must be set.
Platform::Vector3 BottleView::GetInitialPosition() {
    auto& content = *_contentTransform;
    const auto pivot = content.Pivot();
    const auto anchored = content.AnchoredPosition();
    const auto rotation = content.LocalRotation();
    content.SetLocalRotation(Platform::Quaternion::Identity());
    content.SetPivot(_pivotNormalPosition);
    content.SetAnchoredPosition(Platform::Vector2::Zero());
    // Goes back to the current pivot with the shift compensated, so the result belongs to the
    // pivot that the caller will move.
    SetPivotPosition(pivot);
    const auto result = content.Position();
    // The pivot and the anchored position are both restored, because the compensation above
    // changed the position too.
    content.SetPivot(pivot);
    content.SetAnchoredPosition(anchored);
    content.SetLocalRotation(rotation);
    return result;
}

// Slides a reduced bottle's glass up to the height of a full one before a pour, or back down after
// it. A bottle at full volume has nothing missing and is left alone.
void BottleView::SetMoveProgress(float progress, bool moveUp) {
    if (_volume == _maxVolume || _maxVolume == 0)
        return;
    const float fill = static_cast<float>(_volume) / static_cast<float>(_maxVolume);
    if (_waterMask)
        _waterMask->SetFillAmount(fill);
    const float h = GetRectTransform().Size().y;
    // The height of the missing part. With a height of 480, maximum 4, volume 3 and no size offset
    // it is 120; at progress 0.25 the shift is then 30 on the way up and 90 on the way down.
    const float d =
        (h / static_cast<float>(_maxVolume) - _renderSizeOffset) * static_cast<float>(_maxVolume - _volume);
    const float c = Clamp01(progress);
    const float shift = moveUp ? c * d : d - c * d;
    for (auto* image : {_render.Get(), _gloss.Get()}) {
        if (!image)
            continue;
        auto& rect = image->GetRectTransform();
        // Both offsets get the same shift, so the image moves without changing its height.
        rect.SetOffsetMin({rect.OffsetMin().x, shift});
        rect.SetOffsetMax({rect.OffsetMax().x, shift});
    }
    // The reference moves with the glass, and the water follows when SetBottleRotation next places
    // it there.
    if (_waterReferenceTransform) {
        const auto anchored = _waterReferenceTransform->AnchoredPosition();
        _waterReferenceTransform->SetAnchoredPosition({anchored.x, shift});
    }
}

// A full bottle pours at the smaller angle and an empty one at the larger. With limits of 60 and
// 95, a fill of 0.5 gives 77.5, and direction -1 turns that into -77.5.
float BottleView::GetPouringAngle(int direction, float bottleFill) const {
    const float x = _pouringAngleMinMax.x;
    const float y = _pouringAngleMinMax.y;
    return (y + Clamp01(bottleFill) * (x - y)) * static_cast<float>(direction);
}

// The time grows with the share of the bottle that is poured. With limits of 0.4 and 1.0, one unit
// out of 4 gives 0.55.
float BottleView::GetPouringDuration(float pouringVolume) const {
    const float x = _pouringWaterDurationMinMax.x;
    const float y = _pouringWaterDurationMinMax.y;
    const float share = _maxVolume != 0 ? pouringVolume / static_cast<float>(_maxVolume) : 0.0f;
    return x + (y - x) * Clamp01(share);
}

void BottleView::SetPouringWaterVisible(bool visible, int pouringDirection) {
    auto* stream = _pouringWaterView.Get();
    if (!stream)
        return;
    stream->GetGameObject().SetActive(visible);
    const float d = static_cast<float>(pouringDirection);
    // The stream hangs at the content's pivot, with its sideways offset mirrored by the pouring
    // direction.
    stream->GetTransform().SetPosition(
        _contentTransform->Position() +
        Platform::Vector3{_pouringWaterOffset.x * -d, _pouringWaterOffset.y, _pouringWaterOffset.z * -d});
    stream->GetTransform().SetRotation(Platform::Quaternion::Identity());
    // The stream takes the colour of the top layer, the one that is poured; an empty bottle keeps
    // the colour set before.
    if (!_watersViews.empty())
        stream->SetColorId(_watersViews.back()->GetColorId());
}

void BottleView::SetPouringWaterLength(float length) {
    auto* stream = _pouringWaterView.Get();
    if (!stream)
        return;
    const float preferredHeight = _layout ? _layout->PreferredHeight() : GetRectTransform().Size().y;
    const float scale = GetTransform().LossyScale().x;
    const float referenceScale = _waterReferenceTransform ? _waterReferenceTransform->LocalScale().y : 1.0f;
    const float containerBottom = _waterContainer ? _waterContainer->OffsetMin().y : 0.0f;
    // The length is in world units and is divided by the scale to fit the local height. For a
    // preferred height of 480, a length of 200, scales of 1 and a container offset of 0, the
    // result is 240 + 200 - 4 = 436. The visible water inside ends 280 above that, which leaves
    // 156.
    const float height = preferredHeight * 0.5f + (scale != 0 ? length / scale : 0.0f) -
                         referenceScale * (containerBottom + 4);
    stream->GetRectTransform().SetSizeDelta({100, std::max(0.0f, height)});
}

void BottleView::SetPouringWaterWidth(float width) {
    if (auto* stream = _pouringWaterView.Get())
        stream->GetTransform().SetLocalScale({0.7f * width, 1, 1});
}

void BottleView::SetSortingOrder(int order) {
    if (!_canvas)
        return;
    // Order 0 switches the override off, so the bottle goes back to its normal place among the
    // others.
    _canvas->SetOverrideSorting(order != 0);
    _canvas->SetSortingOrder(order);
}

// --- placeholder and effects ---

void BottleView::SetActiveAddBottleHint(bool active) {
    // The ghost is a pale copy of the glass, made on the first call, even one that hides the hint,
    // and reused afterwards. It is always completely filled, so it shows the whole bottle where
    // the real glass may be cut.
    if (!_renderGhost && _render) {
        auto& original = _render->GetGameObject();
        auto copy = Platform::GameObject::Instantiate(original, original.Parent());
        copy->SetName("RenderGhost");
        copy->GetTransform().SetPosition(original.GetTransform().Position());
        copy->GetTransform().SetRotation(original.GetTransform().Rotation());
        copy->SetSiblingIndex(original.SiblingIndex());
        auto ghost = copy->GetComponent<Platform::UI::Image>();
        ghost->SetColor(_renderGhostColor);
        ghost->SetFillAmount(1);
        _renderGhost = ghost;
    }
    // The flag keeps a later Awake from hiding a hint that was requested before the view became
    // active.
    _isAddBottleHintActive = active;
    if (_addBottleHint)
        _addBottleHint->SetActive(active);
    if (_renderGhost)
        _renderGhost->GetGameObject().SetActive(active);
}

void BottleView::SetAddBottleFreeHintsCount(std::int32_t count) {
    if (_freeUseIndicator)
        _freeUseIndicator->SetNumber(count);
}

void BottleView::PlayConfettiVfx() {
    // The burst takes the colour of the top layer, or white for an empty bottle.
    const Platform::Color color =
        _watersViews.empty() ? Platform::Color::White() : _watersViews.back()->WaterColor();
    for (auto& effect : _confetti) {
        if (!effect)
            continue;
        effect->SetStartColor(Platform::Color::White());
        effect->SetStartColorRange(color);
    }
    // All emitters are coloured, but only the first one is started here.
    if (!_confetti.empty() && _confetti.front())
        _confetti.front()->Play();
}

// --- drawing the water ---

std::vector<Platform::Vector2> BottleView::WaterClipOutline() const {
    if (!_waterMask)
        return {};
    auto& mask = _waterMask->GetRectTransform();
    auto rect = mask.GetRect();
    // A reduced bottle lifted to pour carries its water with its body.
    const float shift = _render ? _render->GetRectTransform().OffsetMin().y : 0.0f;
    rect.y += shift;
    // The outline is built in the mask's own space and then taken to world space, so it tilts with
    // the glass and ends at the mask's fill height.
    auto local = WaterMeshBuilder::TubeOutline(rect, _waterMask->FillAmount());
    return WaterMeshBuilder::Transform(local, mask.LocalToWorld());
}

void BottleView::LateUpdate() {
    if (_watersViews.empty())
        return;
    auto clip = WaterClipOutline();
    bool waving = false;
    // A record of all the positions the meshes depend on: two numbers per outline point, then
    // eight corner values and the wave size per layer.
    std::vector<float> signature;
    signature.reserve(clip.size() * 2 + _watersViews.size() * 10);
    for (auto p : clip) {
        signature.push_back(p.x);
        signature.push_back(p.y);
    }
    for (const auto& view : _watersViews) {
        Platform::Vector3 corners[4];
        view->WaterTransform().GetWorldCorners(corners);
        for (auto& c : corners) {
            signature.push_back(c.x);
            signature.push_back(c.y);
        }
        signature.push_back(view->GetWaveSize());
        waving = waving || view->IsWaving() || view->IsForceWaving();
    }
    // Unchanged numbers mean the old meshes still fit. A waving layer is rebuilt in any case,
    // because its phase moves on with time and is not part of the record.
    if (!waving && signature == _meshSignature)
        return;
    _meshSignature = std::move(signature);
    // The phase comes from the shared clock, so the waves of all layers move in step.
    const float phase = static_cast<float>(Platform::Time::TimeSinceStart()) * WavePhaseSpeed;
    for (const auto& view : _watersViews)
        view->RebuildMesh(clip, phase);
}

}  // namespace Korvashane::Tessaline::Features::Game
