/*
 * Holds the state of one bottle view and the calls that a board and a pour animation make on it. A
 * board copies a view from a template, calls Initialize, sets the id, volume and capacity, and
 * then adds one water view per layer. Clicks and state changes leave through two listener slots,
 * so the view needs to know nothing of the board. The handler pairs a bottle view with one water
 * view, so that a pour can work layer by layer.
 */
#pragma once
// One bottle on the screen: its body cut to its current capacity, one water view per layer
// (bottom first), its state with the lift when selected, the poses and the stream the pour
// animation drives, the add-bottle placeholder's look and the completed-bottle confetti.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Quaternion.h"
#include "Platform/Core/Signal.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Views/BottleViewState.h"
#include "Scripts/Features/Game/Views/PouringWaterView.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Views/WaterView.h"
#include "Scripts/Features/Game/Widgets/IndicatorView.h"

namespace Korvashane::Tessaline::Features::Game {

// Declared ahead because the handler comes before the full class; a shared pointer member needs no
// more than the name.
class BottleView;

// A bottle view and one of its layers, as the pour animation drives them.
class BottleWaterHandler {
public:
    // Both pointers are moved in, so the handler owns a share of the view and of the layer and
    // keeps both alive for as long as it exists.
    BottleWaterHandler(std::shared_ptr<BottleView> bottleView, std::shared_ptr<WaterView> waterView)
        : _bottleView(std::move(bottleView)), _waterView(std::move(waterView)) {}

    float WaterVolume() const;
    void SetWaterVolume(float volume);
    float WaterWaveSize() const;
    void SetWaterWaveSize(float size);
    void SetWaterWaving(bool waving);
    void SetVisible();
    void SetHiddenIndicatorEnabled(bool enabled);
    void RemoveWater();
    // The reference lives only as long as the handler. GetWaterHandler returns a temporary, so
    // copy the pointer if it must outlast the statement.
    const std::shared_ptr<WaterView>& GetWaterView() const { return _waterView; }

private:
    std::shared_ptr<BottleView> _bottleView;
    std::shared_ptr<WaterView> _waterView;
};

class BottleView : public View {
public:
    // The scene parts and tuning values a template gives a bottle view.
    struct Parts {
        Platform::ObjectRef<Platform::RectTransform> contentTransform, bottomAnchor, waterReferenceTransform,
            waterTransform, waterContainer, cutLine;
        Platform::ObjectRef<Platform::UI::Image> render, waterMask;
        // Drawn over the water (rim, highlights); cut and moved with the body.
        Platform::ObjectRef<Platform::UI::Image> gloss;
        Platform::ObjectRef<Platform::UI::Button> selfButton;
        Platform::ObjectRef<Platform::GameObject> addBottleHint;
        Platform::ObjectRef<IndicatorView> freeUseIndicator;
        Platform::ObjectRef<Platform::UI::LayoutElement> layout;
        Platform::ObjectRef<Platform::UI::Canvas> canvas;
        Platform::ObjectRef<PouringWaterView> pouringWaterView;
        std::vector<Platform::ObjectRef<Platform::UI::ParticleEmitter>> confetti;
        Platform::Color renderGhostColor;
        Platform::Vector3 pouringWaterOffset;
        Platform::Vector2 pivotPouringRightPosition, pivotPouringLeftPosition, pivotNormalPosition;
        Platform::Vector2 pouringAngleMinMax;
        Platform::Vector3 pouringOutOffset;
        Platform::Vector2 pouringWaterDurationMinMax;
        // These start at 0 because a plain float in a default-made Parts would otherwise hold an
        // undefined value.
        float rotationOffetMax = 0, renderSizeOffset = 0, renderFillOffset = 0, cutLineHightOffset = 0;
        Platform::Vector2 selectionOffset;
    };

    BottleView() = default;
    // Copies field by field: the id, the state and the listeners come along, and the layer list
    // copies shared pointers. Two copies of a filled view therefore refer to the same WaterView
    // objects, and a change to a layer through one shows in the other.
    BottleView(const BottleView&) = default;

    // The private fields mirror Parts one for one, so a value added there needs a field below to
    // be kept in.
    void SetParts(const Parts& parts);

    // Life and binding.
    void Initialize();
    // The board uses this for the placeholder, with a bottle that has no layers. For ordinary
    // bottles it sets the id, volume and capacity one by one and takes the layers from the pool.
    void SetBottle(const Bottle& bottle);
    std::int32_t GetBottleId() const { return _bottleId; }
    // The board finds views by comparing this id, so two views on one board must not share it: the
    // lookup stops at the first match.
    void SetBottleId(std::int32_t bottleId) { _bottleId = bottleId; }
    void SetVolume(std::int32_t volume);
    void SetMaxVolume(std::int32_t maxVolume);
    float VolumeFill() const;
    // Gives the capacity as a float, not the amount held; CurrentVolume gives that. With a
    // capacity of 4 and a volume of 1 this is 4.
    float GetVolume() const { return static_cast<float>(_maxVolume); }
    std::int32_t CurrentVolume() const { return _volume; }

    Platform::RectTransform& GetRectTransformOfView() const { return GetRectTransform(); }
    // Dereferences the part, so call it only after the parts are set. Accessors that return a
    // pointer, such as Layout, leave the null check to the caller.
    Platform::RectTransform& WaterContainer() const { return *_waterContainer; }
    Platform::RectTransform& BottomAnchor() const { return *_bottomAnchor; }
    Platform::RectTransform& ContentTransform() const { return *_contentTransform; }
    Platform::Vector3 PouringOutOffset() const { return _pouringOutOffset; }
    Platform::UI::LayoutElement* Layout() const { return _layout.Get(); }

    // Water layers.
    void AddWaterView(const std::shared_ptr<WaterView>& waterView);
    void RemoveWater(const std::shared_ptr<WaterView>& waterView);
    void ClearWater();
    std::shared_ptr<WaterView> FindWaterView(std::int32_t id) const;
    // The board asks this before a pour, to decide whether the target needs a new water view for
    // the incoming layer.
    bool ContainsWater(std::int32_t waterId) const { return FindWaterView(waterId) != nullptr; }
    BottleWaterHandler GetWaterHandler(std::int32_t waterId);
    float GetWaterVolume() const;
    float GetBottleFill() const;
    void InvalidateWaterSections();
    void InvalidateWaterSection(WaterView& waterView);
    void ForceWaving();
    void SetHiddenIndicatorEnabled(bool indicatorEnabled);
    // Refers to the live list, not a copy. Adding or removing layers while looping over it can
    // invalidate the loop, so copy it first in such code.
    const std::vector<std::shared_ptr<WaterView>>& WatersViews() const { return _watersViews; }

    // States.
    BottleViewState GetState() const { return _state; }
    bool IsPouring() const { return BottleViewStateExtentions::IsPouring(_state); }
    // The selection is kept here and not on the board, which finds the selected bottle by looking
    // for the first view whose state is Selected.
    void SetSelected(bool selected);
    // Takes any state, not just the two pouring ones: the board passes None when it clears its
    // views.
    void SetBottlePouringState(BottleViewState bottleViewState);

    // Poses and stream.
    Platform::Quaternion BottleRotation() const;
    void SetBottleRotation(const Platform::Quaternion& rotation);
    Platform::Vector3 BottlePosition() const;
    void SetBottlePosition(Platform::Vector3 position);
    void SetPouringOutPivotPosition(int pouringOutDirection);
    void HoldPosition();
    void ResetPosition();
    Platform::Vector3 GetInitialPosition();
    void SetMoveProgress(float progress, bool moveUp);
    float GetPouringAngle(int direction, float bottleFill) const;
    float GetPouringDuration(float pouringVolume) const;
    void SetPouringWaterVisible(bool visible, int pouringDirection);
    void SetPouringWaterLength(float length);
    void SetPouringWaterWidth(float width);
    void SetSortingOrder(int order);
    void StopContentTransformRoutine();

    // Placeholder and effects.
    void SetActiveAddBottleHint(bool active);
    void SetAddBottleFreeHintsCount(std::int32_t count);
    void PlayConfettiVfx();

    // One slot, not a list: an assignment replaces the earlier listener, and null detaches it. The
    // board's listener captures a raw pointer to the board, so it has to be detached before the
    // board goes.
    std::function<void(BottleView&)> OnBottleClickListener;
    std::function<void(BottleView&)> OnBottleStateListener;

    // For tests and the renderer.
    Platform::UI::Image* Render() const { return _render.Get(); }
    Platform::UI::Image* WaterMask() const { return _waterMask.Get(); }
    Platform::RectTransform* CutLine() const { return _cutLine.Get(); }
    Platform::UI::Image* RenderGhost() const { return _renderGhost.Get(); }
    PouringWaterView* GetPouringWaterView() const { return _pouringWaterView.Get(); }
    Platform::UI::Button* SelfButton() const { return _selfButton.Get(); }
    Platform::GameObject* AddBottleHintObject() const { return _addBottleHint.Get(); }
    Platform::UI::Canvas* NestedCanvas() const { return _canvas.Get(); }
    const std::vector<Platform::ObjectRef<Platform::UI::ParticleEmitter>>& Confetti() const {
        return _confetti;
    }
    Platform::RectTransform& WaterTransform() const { return *_waterTransform; }
    // The bottle's inside in world space, as the water is cut to it.
    std::vector<Platform::Vector2> WaterClipOutline() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Private, so other code changes the state through SetSelected or SetBottlePouringState.
    void SetState(BottleViewState state);
    void OnSelfClick();
    void SetPivotPosition(Platform::Vector2 pivot);
    void SetCutLineOnPosition();
    void StartContentMove(Platform::Vector2 end, float duration, bool selecting);
    std::string DescribeView() const;

    // Each entry is a share of the layer's view. A handler holds its own share, so a layer taken
    // out of this list stays alive while a handler still refers to it.
    std::vector<std::shared_ptr<WaterView>> _watersViews;
    BottleViewState _state = BottleViewState::None;
    std::int32_t _bottleId = 0;
    std::int32_t _volume = 0;
    // Stays 0 until a capacity is set, so a ratio of volume to capacity has no valid divisor
    // before then.
    std::int32_t _maxVolume = 0;
    float _waterSectionSize = 0;
    // Has no counterpart in Parts, so it cannot come from the template's values as the other
    // images do.
    Platform::ObjectRef<Platform::UI::Image> _renderGhost;
    RoutineSlot _contentTransformRoutine;
    Platform::ObjectRef<Platform::RectTransform> _contentTransform;
    Platform::ObjectRef<Platform::RectTransform> _bottomAnchor;
    Platform::ObjectRef<Platform::RectTransform> _waterReferenceTransform;
    Platform::ObjectRef<Platform::RectTransform> _waterTransform;
    Platform::ObjectRef<Platform::RectTransform> _waterContainer;
    Platform::ObjectRef<Platform::RectTransform> _cutLine;
    Platform::ObjectRef<Platform::UI::Image> _render;
    Platform::ObjectRef<Platform::UI::Image> _waterMask;
    Platform::ObjectRef<Platform::UI::Image> _gloss;
    Platform::Color _renderGhostColor;
    Platform::Vector3 _pouringWaterOffset;
    Platform::Vector2 _pivotPouringRightPosition;
    Platform::Vector2 _pivotPouringLeftPosition;
    // Unlike the two pouring pivots, this one has a starting value of its own, which holds until
    // another is assigned.
    Platform::Vector2 _pivotNormalPosition{0.5f, 0};
    Platform::Vector2 _pouringAngleMinMax;
    Platform::Vector3 _pouringOutOffset;
    Platform::Vector2 _pouringWaterDurationMinMax;
    float _rotationOffetMax = 0;
    float _renderSizeOffset = 0;
    float _renderFillOffset = 0;
    float _cutLineHightOffset = 0;
    Platform::ObjectRef<Platform::UI::Button> _selfButton;
    Platform::ObjectRef<Platform::GameObject> _addBottleHint;
    Platform::ObjectRef<IndicatorView> _freeUseIndicator;
    Platform::ObjectRef<Platform::UI::LayoutElement> _layout;
    Platform::ObjectRef<Platform::UI::Canvas> _canvas;
    Platform::Vector2 _selectionOffset;
    Platform::ObjectRef<PouringWaterView> _pouringWaterView;
    std::vector<Platform::ObjectRef<Platform::UI::ParticleEmitter>> _confetti;

    // False for ordinary bottles; the board switches the hint on just for its placeholder.
    bool _isAddBottleHintActive = false;
    ConnectionSlot _clickConnection;
    std::vector<float> _meshSignature;
};

}  // namespace Korvashane::Tessaline::Features::Game
