#pragma once
// A surface that UI graphics below it draw on. A root canvas covers the screen: its rectangle
// is the screen divided by its scale factor (from the reference resolution, when set), so a
// layout made for the reference size fits any screen. Canvases draw in ascending sorting order;
// a nested canvas takes its own order only with override sorting.
#include <optional>

#include "Platform/Core/Camera.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Signal.h"
#include "Platform/Core/Vector2.h"

namespace Platform::UI {

class Canvas : public Component {
public:
    Canvas() = default;
    Canvas(const Canvas& other)
        : Component(other),
          _sortingOrder(other._sortingOrder),
          _overrideSorting(other._overrideSorting),
          _referenceResolution(other._referenceResolution),
          _matchWidthOrHeight(other._matchWidthOrHeight),
          _worldCamera(other._worldCamera) {}

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    bool IsRootCanvas() const;
    // The order this canvas draws with: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // Layout size the canvas scales from; none draws at one unit per pixel.
    std::optional<Vector2> ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(std::optional<Vector2> size);
    // 0 matches the width, 1 the height, between blends (logarithmically).
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    float ScaleFactor() const;

    // The camera the canvas is drawn with; screen canvases need none.
    ObjectRef<Camera> WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(ObjectRef<Camera> camera) { _worldCamera = std::move(camera); }

    // Fits a root canvas's rectangle to the screen now (it also follows screen changes).
    void FitToScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::optional<Vector2> _referenceResolution;
    float _matchWidthOrHeight = 0.5f;
    ObjectRef<Camera> _worldCamera;
    ScopedConnection _screenConnection;
};

}  // namespace Platform::UI
