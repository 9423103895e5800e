/*
 * Turns scripted gestures into posted input events and runs the loop between them. The plain calls
 * only post; Tap, Drag and PressKey build on them and step a frame after each event. The overloads
 * that take an object path find its centre first and then use the point versions.
 */
#include "Platform/UI/SyntheticInput.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Loop.h"
#include "Platform/UI/InputRouter.h"

namespace Platform::UI {

// The three pointer calls attach the router before posting, while the key calls post straight to
// Input.
void SyntheticInput::PointerDown(Vector2 p) {
    InputRouter::Attach();
    Input::PostPointer({PointerAction::Down, p, 0});
}
void SyntheticInput::PointerMove(Vector2 p) {
    InputRouter::Attach();
    Input::PostPointer({PointerAction::Move, p, 0});
}
void SyntheticInput::PointerUp(Vector2 p) {
    InputRouter::Attach();
    Input::PostPointer({PointerAction::Up, p, 0});
}
void SyntheticInput::KeyDown(KeyCode key) { Input::PostKey(key, true); }
void SyntheticInput::KeyUp(KeyCode key) { Input::PostKey(key, false); }

void SyntheticInput::Tap(Vector2 point, double frameSeconds) {
    PointerDown(point);
    // This step keeps down and up in separate frames.
    Loop::Step(frameSeconds);
    PointerUp(point);
    Loop::Step(frameSeconds);
}

// The rectangle's centre is in the object's own space, so TransformPoint has to carry it over. On
// false, point is left untouched.
bool SyntheticInput::CenterOf(std::string_view path, Vector2& point) {
    auto object = GameObject::Find(path);
    if (!object || !object->ActiveInHierarchy()) return false;
    auto& rt = object->GetRectTransform();
    Rect r = rt.GetRect();
    point = rt.TransformPoint({r.Center().x, r.Center().y, 0}).XY();
    return true;
}

bool SyntheticInput::Tap(std::string_view path, double frameSeconds) {
    Vector2 point;
    if (!CenterOf(path, point)) return false;
    Tap(point, frameSeconds);
    return true;
}

// Runs frames + 2 steps in all. Example: from (0,0) to (100,0) in 4 frames moves to x = 25, 50, 75
// and 100, taking 6 steps with the down and the up.
void SyntheticInput::Drag(Vector2 from, Vector2 to, int frames, double frameSeconds) {
    // Zero or negative counts become one move, which also keeps the division below from dividing
    // by zero.
    frames = std::max(frames, 1);
    PointerDown(from);
    Loop::Step(frameSeconds);
    // Counting from 1 makes the last move land at t = 1, the end point.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        PointerMove(from + (to - from) * t);
        Loop::Step(frameSeconds);
    }
    PointerUp(to);
    Loop::Step(frameSeconds);
}

bool SyntheticInput::Drag(std::string_view path, Vector2 offset, int frames, double frameSeconds) {
    Vector2 point;
    if (!CenterOf(path, point)) return false;
    Drag(point, point + offset, frames, frameSeconds);
    return true;
}

void SyntheticInput::PressKey(KeyCode key, double frameSeconds) {
    KeyDown(key);
    Loop::Step(frameSeconds);
    KeyUp(key);
    Loop::Step(frameSeconds);
}

}  // namespace Platform::UI
