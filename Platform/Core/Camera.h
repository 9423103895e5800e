#pragma once
// The camera that screen canvases are drawn with. World space is screen pixels (origin at the
// lower-left corner), so its conversions are scalings by the screen size.
#include "Platform/Core/Component.h"
#include "Platform/Core/Vector3.h"

namespace Platform {

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    // The first camera alive, else null.
    static Camera* Main();

    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return screen; }
    Vector3 WorldToScreenPoint(Vector3 world) const { return world; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Platform
