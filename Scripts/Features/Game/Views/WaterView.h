#pragma once
// One water layer inside a bottle view: its colour from the palette, the hidden look and the
// fades between the two, the wave on its surface and the hidden mark. Where the layer sits is
// the bottle view's business; how it is cut to the bottle's inside is drawn here.
#include <cstdint>
#include <memory>

#include "Engine/Scripts/Animations/AnimationsHandler.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Vector2.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/MeshGraphic.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Views/WaterMeshBuilder.h"

namespace Korvashane::Tessaline::Features::Game {

class WaterView : public View {
public:
    // The graphics and tuning values a template gives a water view.
    struct Parts {
        Platform::ObjectRef<Platform::UI::MeshGraphic> idle;
        Platform::ObjectRef<Platform::UI::MeshGraphic> wave;
        Platform::ObjectRef<Platform::UI::MeshGraphic> surface;
        Platform::ObjectRef<Platform::RectTransform> waveTransform;
        Platform::ObjectRef<Platform::UI::Image> hiddenIndicator;
        Platform::ObjectRef<Platform::UI::CanvasGroup> hiddenIndicatorCanvasGroup;
        Platform::Color hiddenWaterColor;
        Platform::Color hiddenIndicatorColor;
        Platform::Vector2 maxWaveSize;
    };

    WaterView() = default;

    void SetParts(const Parts& parts);

    void Initialize();

    std::int32_t GetWaterId() const { return _waterId; }
    void SetWaterId(std::int32_t waterId) { _waterId = waterId; }
    std::int32_t GetColorId() const { return _colorId; }
    // The drawn colour changes only at the next SetHidden.
    void SetColorId(std::int32_t colorId);
    float GetVolume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    Platform::Color WaterColor() const { return _visibleWaterColor; }
    Platform::RectTransform& WaterTransform() const { return GetRectTransform(); }

    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool isHidden, bool animate);
    bool IsHiddenIndicatorEnabled() const { return _isHiddenIndicatorEnabled; }
    void SetHiddenIndicatorEnabled(bool indicatorEnabled, bool animate);

    bool IsWaving() const { return _isWaving; }
    void SetWaving(bool waving);
    bool IsForceWaving() const { return _isForceWaving; }
    void SetForceWaving(bool forceWaving);
    float GetWaveSize() const { return _waveProgress; }
    void SetWaveSize(float progress);
    float MinWaveSize() const { return _minWaveProgress; }
    void SetMinWaveSize(float minWaveProgress);
    void ForceWaving();

    void SetParentScale(float scale);
    void InvalidateRotation();
    void OnWaveSizeAnimationProgress(float progress);

    // Redraws the layer cut to `clipWorld` (the bottle's inside, in world space). `phase`
    // moves the wave along the surface.
    void RebuildMesh(const WaterMeshBuilder::Polygon& clipWorld, float phase);

    // Views for tests and the renderer.
    const Platform::ObjectRef<Platform::UI::MeshGraphic>& Idle() const { return _idle; }
    const Platform::ObjectRef<Platform::UI::MeshGraphic>& Wave() const { return _wave; }
    const Platform::ObjectRef<Platform::UI::Image>& HiddenIndicator() const { return _hiddenIndicator; }
    const Platform::ObjectRef<Platform::UI::CanvasGroup>& HiddenIndicatorCanvasGroup() const {
        return _hiddenIndicatorCanvasGroup;
    }
    Platform::Vector2 WaveSizeTarget() const { return _waveSize; }

protected:
    void Awake() override;

private:
    void ApplyVisibility(float progress);
    void InvalidateWaveVisiablity();
    void InvalidateWaveSize();
    // Runs a continued action on the shared host with this view as owner; none without a host.
    Platform::Routines::RoutineHandle StartAnimation(float duration,
                                                     AnimationsUtils::ProgressCallback progress);

    RoutineSlot _waterVisibilityAnimation;
    RoutineSlot _forceWaveSizeAnimation;
    RoutineSlot _hiddenIndicatorCanvasAnimation;
    float _waveProgress = 0;
    std::weak_ptr<Korvashane::Engine::Animations::AnimationsHandler> _animationsHandler;
    Platform::ObjectRef<Platform::UI::MeshGraphic> _idle;
    Platform::ObjectRef<Platform::UI::MeshGraphic> _wave;
    Platform::ObjectRef<Platform::UI::MeshGraphic> _surface;
    Platform::ObjectRef<Platform::RectTransform> _waveTransform;
    Platform::ObjectRef<Platform::UI::Image> _hiddenIndicator;
    Platform::ObjectRef<Platform::UI::CanvasGroup> _hiddenIndicatorCanvasGroup;
    Platform::Color _hiddenWaterColor{0.22f, 0.24f, 0.32f, 1};
    Platform::Color _hiddenIndicatorColor{1, 1, 1, 1};
    Platform::Vector2 _maxWaveSize{0, 16};
    Platform::Color _visibleWaterColor{1, 0, 1, 1};
    Platform::Vector2 _waveSize;
    bool _isHidden = false;
    bool _isWaving = false;
    bool _isForceWaving = false;
    float _minWaveProgress = 0;
    bool _isHiddenIndicatorEnabled = true;
    std::int32_t _waterId = 0;
    float _volume = 0;
    std::int32_t _colorId = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
