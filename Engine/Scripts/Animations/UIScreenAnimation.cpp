#include "Engine/Scripts/Animations/UIScreenAnimation.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Screen.h"

namespace Korvashane::Engine::Animations {

namespace {

Platform::Vector3 ViewportPoint(UIPosition position) {
    switch (position) {
        case UIPosition::Top:
            return {0.5f, 1};
        case UIPosition::Right:
            return {1, 0.5f};
        case UIPosition::Left:
            return {0, 0.5f};
        case UIPosition::Bottom:
            return {0.5f, 0};
        case UIPosition::Center:
            return {0.5f, 0.5f};
        default:
            throw Platform::ArgumentOutOfRangeException("unknown position");
    }
}

}  // namespace

Platform::Vector3 UIScreenAnimation::WorldPointOf(UIPosition position) const {
    auto* target = _target.Get();
    Platform::Vector3 world = target->Position();
    if (position != UIPosition::None) {
        const auto* camera = RenderCamera();
        // Without a camera, world space is the screen in pixels, as the camera would map it.
        const auto toWorld = [camera](Platform::Vector3 viewport) {
            return camera ? camera->ViewportToWorldPoint(viewport)
                          : Platform::Vector3(viewport.x * static_cast<float>(Platform::Screen::Width()),
                                              viewport.y * static_cast<float>(Platform::Screen::Height()));
        };
        // An edge position lies twice as far from the screen's centre as the edge itself, so a
        // screen placed there is wholly outside; the world's origin is the lower-left corner.
        const auto centre = toWorld({0.5f, 0.5f});
        world = centre + (toWorld(ViewportPoint(position)) - centre) * 2;
    }
    const auto current = target->Position();
    world.z = current.z;
    if (_lockPosition == UILockPosition::PosY)
        world.y = current.y;
    if (_lockPosition == UILockPosition::PosX)
        world.x = current.x;
    return world;
}

void UIScreenAnimation::OnAnimationInit() {
    if (!_hasStartPosition || _startPosition != _lastStartPosition) {
        _worldStartPosition = WorldPointOf(_startPosition);
        _hasStartPosition = true;
        _lastStartPosition = _startPosition;
    }
    _worldEndPosition = WorldPointOf(_endPosition);
}

void UIScreenAnimation::OnAnimationUpdate(float progress) {
    if (auto* target = _target.Get())
        target->SetPosition(_worldStartPosition + (_worldEndPosition - _worldStartPosition) * progress);
}

}  // namespace Korvashane::Engine::Animations
