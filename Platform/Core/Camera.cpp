/*
 * Keeps a list of cameras in the order they awoke and scales between viewport and pixel
 * coordinates. The list holds weak pointers, so it keeps no camera alive.
 */
#include "Platform/Core/Camera.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Core/Screen.h"

namespace Platform {
namespace {
std::vector<std::weak_ptr<Component>>& Cameras() {
    static std::vector<std::weak_ptr<Component>> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    auto& list = Cameras();
    // Skips a camera that is still referenced but no longer alive. The cast holds because only
    // Camera::Awake adds entries.
    for (auto& weak : list)
        if (auto c = weak.lock(); c && c->IsAlive()) return static_cast<Camera*>(c.get());
    return nullptr;
}

void Camera::Awake() { Cameras().push_back(weak_from_this()); }

void Camera::OnDestroy() {
    auto& list = Cameras();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](auto& w) { return w.expired() || w.lock().get() == this; }),
               list.end());
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // On a 1920 by 1080 screen (0.5, 0.5) becomes (960, 540); z passes through unscaled.
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    return {w.x / static_cast<float>(Screen::Width()), w.y / static_cast<float>(Screen::Height()), w.z};
}

}  // namespace Platform
