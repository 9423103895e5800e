/*
 * Draws one water layer as up to three meshes, the body, the wave and the surface line, and
 * animates its colour, hidden mark and wave. Setters store state and pass it to the graphics at
 * once or through StartAnimation, which needs the handler that Initialize looks up and otherwise
 * jumps to the end state. RebuildMesh reads the sizes and active state the setters left behind, so
 * it has to run again after they change for the shapes to follow.
 */
#include "Scripts/Features/Game/Views/WaterView.h"

#include <cmath>

#include "Platform/Core/Mathf.h"
#include "Platform/Core/Quaternion.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

constexpr float ColorFadeDuration = 0.3f;
constexpr float IndicatorFadeDuration = 0.08f;
constexpr float ForceWaveDuration = 0.3f;
constexpr float SurfaceLineHeight = 9.0f;
constexpr float WaveLength = 64.0f;
const Platform::Color SurfaceTop{1, 1, 1, 0.32f};
const Platform::Color SurfaceBottom{1, 1, 1, 0};
const Platform::Color ClearWhite{1, 1, 1, 0};

// The wave's crest line, 0..1 of its height, along the surface.
float WaveShape(float x, float phase) {
    // The sine's -1..1 is mapped to 0..1 and repeats every WaveLength units. At phase 0, x = 0
    // gives 0.5, x = 16 the crest at 1 and x = 48 the trough at 0.
    return 0.5f + 0.5f * std::sin(x * (2.0f * Platform::Mathf::Pi / WaveLength) + phase);
}

}  // namespace

void WaterView::SetParts(const Parts& parts) {
    _idle = parts.idle;
    _wave = parts.wave;
    _surface = parts.surface;
    _waveTransform = parts.waveTransform;
    _hiddenIndicator = parts.hiddenIndicator;
    _hiddenIndicatorCanvasGroup = parts.hiddenIndicatorCanvasGroup;
    _hiddenWaterColor = parts.hiddenWaterColor;
    _hiddenIndicatorColor = parts.hiddenIndicatorColor;
    _maxWaveSize = parts.maxWaveSize;
    // Flags and sizes may have been set before these graphics arrived, so both are applied again.
    // Colours are not: they wait for the next ApplyVisibility.
    InvalidateWaveVisiablity();
    InvalidateWaveSize();
}

void WaterView::Awake() {
    InvalidateWaveVisiablity();
}

// Can be called again: a live handler is kept and a lost one is looked up anew. The weak pointer
// does not keep the handler alive.
void WaterView::Initialize() {
    auto handler = _animationsHandler.lock();
    if (!handler || !handler->IsAlive())
        _animationsHandler = Korvashane::Engine::Animations::AnimationsHandler::Instance();
}

Platform::Routines::RoutineHandle WaterView::StartAnimation(float duration,
                                                            AnimationsUtils::ProgressCallback progress) {
    auto handler = _animationsHandler.lock();
    if (!handler || !handler->IsAlive()) {
        // Without a live handler the callback runs once with 1, so the end state is still reached
        // and callers need no case of their own.
        progress(1.0f);
        return {};
    }
    return handler->StartAnimationRoutine(
        *this, AnimationsUtils::ContinuesEnumerator(duration, 0, std::move(progress)));
}

void WaterView::SetColorId(std::int32_t colorId) {
    _colorId = colorId;
    _visibleWaterColor = WaterColorPalette::GetActiveInstance()->GetColor(colorId);
}

void WaterView::SetHidden(bool isHidden, bool animate) {
    // A fade still running would go on writing colours next to the new one, so it is stopped
    // before the state changes.
    _waterVisibilityAnimation.Stop();
    const bool changed = _isHidden != isHidden;
    _isHidden = isHidden;
    // Repeating the current state jumps to its final look, which also ends a running fade early.
    // This is how a new colour from SetColorId can be drawn without toggling the state.
    if (!changed || !animate) {
        ApplyVisibility(1.0f);
        return;
    }
    _waterVisibilityAnimation = StartAnimation(ColorFadeDuration, [this](float p) { ApplyVisibility(p); });
}

void WaterView::ApplyVisibility(float progress) {
    const float c = Platform::Mathf::Clamp01(progress);
    const Platform::Color target = _isHidden ? _hiddenWaterColor : _visibleWaterColor;
    // The blend starts from the colour now on the wave, so each step covers a share of what is
    // left rather than of the whole way. On a channel going from 0 to 1, steps of c = 0.25 and 0.5
    // give 0.25 and then 0.625. Without a wave the target is taken at once.
    const Platform::Color current = _wave ? _wave->GetColor() : target;
    const Platform::Color color = c >= 1.0f ? target : Platform::Color::LerpUnclamped(current, target, c);
    if (_wave)
        _wave->SetColor(color);
    if (_idle)
        _idle->SetColor(color);
    if (_hiddenIndicator) {
        // The mark is blended between two fixed ends, so unlike the water it follows c evenly.
        const Platform::Color mark =
            _isHidden ? Platform::Color::LerpUnclamped(ClearWhite, _hiddenIndicatorColor, c)
                      : Platform::Color::LerpUnclamped(_hiddenIndicatorColor, ClearWhite, c);
        _hiddenIndicator->SetColor(mark);
    }
}

void WaterView::SetHiddenIndicatorEnabled(bool indicatorEnabled, bool animate) {
    _isHiddenIndicatorEnabled = indicatorEnabled;
    _hiddenIndicatorCanvasAnimation.Stop();
    if (!_hiddenIndicatorCanvasGroup)
        return;
    // Starting from the present alpha lets an interrupted fade continue without a jump: stopped at
    // 0.4 and switched on, it runs from 0.4 to 1 and is at 0.7 halfway.
    const float from = _hiddenIndicatorCanvasGroup->Alpha();
    const float to = indicatorEnabled ? 1.0f : 0.0f;
    if (!animate) {
        _hiddenIndicatorCanvasGroup->SetAlpha(to);
        return;
    }
    // The fade holds its own reference, so it stays with the group it began on even if SetParts
    // brings another.
    auto group = _hiddenIndicatorCanvasGroup;
    _hiddenIndicatorCanvasAnimation = StartAnimation(IndicatorFadeDuration, [group, from, to](float p) {
        if (group)
            group->SetAlpha(from + (to - from) * Platform::Mathf::Clamp01(p));
    });
}

void WaterView::SetWaving(bool waving) {
    _isWaving = waving;
    InvalidateWaveVisiablity();
}

void WaterView::SetForceWaving(bool forceWaving) {
    _isForceWaving = forceWaving;
    InvalidateWaveVisiablity();
}

void WaterView::SetWaveSize(float progress) {
    _waveProgress = progress;
    InvalidateWaveSize();
}

void WaterView::SetMinWaveSize(float minWaveProgress) {
    _minWaveProgress = minWaveProgress;
    InvalidateWaveSize();
}

// Grows the minimum wave size to 1. The flag and the minimum both remain after the animation ends,
// until SetForceWaving and SetMinWaveSize change them.
void WaterView::ForceWaving() {
    _forceWaveSizeAnimation.Stop();
    _isForceWaving = true;
    InvalidateWaveVisiablity();
    _forceWaveSizeAnimation = StartAnimation(ForceWaveDuration, [this](float p) {
        _minWaveProgress = Platform::Mathf::Clamp01(p);
        InvalidateWaveSize();
    });
}

void WaterView::InvalidateWaveVisiablity() {
    // Either flag is enough, so ending the normal wave leaves a forced one showing.
    const bool visible = _isWaving || _isForceWaving;
    if (_wave && _wave->GetGameObject().ActiveSelf() != visible)
        _wave->GetGameObject().SetActive(visible);
}

void WaterView::InvalidateWaveSize() {
    // The larger progress wins, so SetWaveSize cannot shrink the wave below the minimum. A minimum
    // of 0.5 with a progress of 0.2 gives w = 0.5, and a _maxWaveSize of (0, 16) then gives a
    // _waveSize of (0, 8).
    const float w = std::max(_minWaveProgress, _waveProgress);
    _waveSize = _maxWaveSize * w;
    if (!_waveTransform)
        return;
    const auto bottomLeft = _waveTransform->OffsetMin();
    _waveTransform->SetOffsetMax(bottomLeft + (_waveSize - bottomLeft) * Platform::Mathf::Clamp01(w));
}

void WaterView::OnWaveSizeAnimationProgress(float progress) {
    // Shown whatever the flags say, so the wave can still be seen shrinking after SetWaving(false)
    // has hidden it.
    if (_wave && !_wave->GetGameObject().ActiveSelf())
        _wave->GetGameObject().SetActive(true);
    if (!_waveTransform)
        return;
    // Each step starts from the current offset and covers a share of the remaining way, towards
    // _waveSize while waving and otherwise towards OffsetMin, where the wave is flat.
    const auto current = _waveTransform->OffsetMax();
    const auto target = _isWaving ? _waveSize : _waveTransform->OffsetMin();
    _waveTransform->SetOffsetMax(current + (target - current) * Platform::Mathf::Clamp01(progress));
}

void WaterView::SetParentScale(float scale) {
    // A scale near zero would make the reciprocal below explode, so the mark keeps its last scale.
    if (!_hiddenIndicator || std::fabs(scale) < 1e-6f)
        return;
    // Cancels the parent's vertical stretch: a scale of 2 gives 0.5 here, and the product is 1.
    _hiddenIndicator->GetTransform().SetLocalScale({1, 1 / scale, 1});
}

void WaterView::InvalidateRotation() {
    if (_hiddenIndicator)
        _hiddenIndicator->GetTransform().SetRotation(Platform::Quaternion::Identity());
}

void WaterView::RebuildMesh(const WaterMeshBuilder::Polygon& clipWorld, float phase) {
    if (!_idle)
        return;
    auto& idleRect = _idle->GetRectTransform();
    const auto layer = idleRect.GetRect();
    const float layerTop = layer.y + layer.height;
    const bool waving = _wave && _wave->GetGameObject().ActiveInHierarchy();
    const float waveHeight = waving && _waveTransform ? std::max(0.0f, _waveTransform->Size().y) : 0.0f;

    Platform::UI::Mesh body;
    if (layer.height > 0.01f) {
        // The clip arrives in world space and each graphic has its own local space, so it is
        // converted separately for every mesh.
        auto clip = WaterMeshBuilder::Transform(clipWorld, idleRect.WorldToLocal());
        WaterMeshBuilder::AddBand(
            body, clip, layer.x, layer.x + layer.width, layer.y, [layerTop](float) { return layerTop; }, true,
            Platform::Color::White(), Platform::Color::White());
    }
    // Set even when the layer is too thin to draw, so that an empty mesh replaces the old shape.
    _idle->SetShape(std::move(body));

    if (waving) {
        auto& waveRect = _wave->GetRectTransform();
        const auto area = waveRect.GetRect();
        Platform::UI::Mesh crest;
        if (waveHeight > 0.01f) {
            auto clip = WaterMeshBuilder::Transform(clipWorld, waveRect.WorldToLocal());
            // One unit of overlap hides the seam with the layer below.
            WaterMeshBuilder::AddBand(
                crest, clip, area.x, area.x + area.width, area.y - 1,
                [&](float x) { return area.y + area.height * WaveShape(x, phase); }, false,
                Platform::Color::White(), Platform::Color::White());
        }
        _wave->SetShape(std::move(crest));
    }

    if (_surface) {
        auto& surfaceRect = _surface->GetRectTransform();
        const auto rect = surfaceRect.GetRect();
        const float top = rect.y + rect.height;
        Platform::UI::Mesh line;
        if (rect.height > 0.5f) {
            auto clip = WaterMeshBuilder::Transform(clipWorld, surfaceRect.WorldToLocal());
            // The line is at most SurfaceLineHeight thick and stays within the layer. A rect from
            // 0 to 30 gives a line from 21 to 30; a wave 16 high lifts its upper edge to between
            // 30 and 46 while the bottom stays at 21. It uses the crest's shape and phase, so the
            // two line up when both rects share the same x origin.
            const float bottom = std::max(rect.y, top - SurfaceLineHeight);
            WaterMeshBuilder::AddBand(
                line, clip, rect.x, rect.x + rect.width, bottom,
                [&](float x) { return top + waveHeight * (waving ? WaveShape(x, phase) : 0.0f); }, !waving,
                SurfaceBottom, SurfaceTop);
        }
        _surface->SetShape(std::move(line));
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
