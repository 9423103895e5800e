#include "Platform/Core/Input.h"

#include <algorithm>
#include <array>

#include "Platform/Core/Loop.h"

namespace Platform {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::DownArrow) + 1;

struct KeyEvent {
    KeyCode key;
    bool down;
};

struct InputState {
    bool attached = false;
    std::vector<KeyEvent> keyQueue;
    std::vector<PointerSample> pointerQueue;
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> downThisFrame{};
    std::array<bool, kKeys> upThisFrame{};
    std::vector<PointerSample> samples;
    Vector2 pointer;
    bool pointerDown = false;
    Signal<> frameInput;
    Connection input;
    Connection reset;
};

InputState& S() {
    static InputState state;
    return state;
}

void BeginFrame() {
    auto& s = S();
    s.downThisFrame.fill(false);
    s.upThisFrame.fill(false);
    for (auto& e : s.keyQueue) {
        auto i = static_cast<std::size_t>(e.key);
        if (e.down && !s.held[i]) s.downThisFrame[i] = true;
        if (!e.down && s.held[i]) s.upThisFrame[i] = true;
        s.held[i] = e.down;
    }
    s.keyQueue.clear();
    s.samples = std::move(s.pointerQueue);
    s.pointerQueue.clear();
    for (auto& p : s.samples) {
        s.pointer = p.position;
        if (p.action == PointerAction::Down) s.pointerDown = true;
        if (p.action == PointerAction::Up) s.pointerDown = false;
    }
    s.frameInput.Emit();
}

}  // namespace

void Input::Attach() {
    auto& s = S();
    if (s.attached) return;
    s.attached = true;
    s.input = Loop::On(FramePhase::Input, [] { BeginFrame(); });
    s.reset = Loop::OnReset().Connect([] {
        auto& st = S();
        st.keyQueue.clear();
        st.pointerQueue.clear();
        st.samples.clear();
        st.held.fill(false);
        st.downThisFrame.fill(false);
        st.upThisFrame.fill(false);
        st.pointerDown = false;
    });
}

void Input::PostKey(KeyCode key, bool down) {
    Attach();
    // A code from outside (a cast from a platform key number) may lie beyond the table.
    if (key == KeyCode::None || static_cast<int>(key) < 0 || static_cast<int>(key) >= kKeys) return;
    S().keyQueue.push_back({key, down});
    Loop::RequestFrame();
}

void Input::PostPointer(PointerSample sample) {
    Attach();
    S().pointerQueue.push_back(sample);
    Loop::RequestFrame();
}

namespace {
bool InTable(KeyCode key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeys; }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return InTable(key) && S().downThisFrame[static_cast<std::size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return InTable(key) && S().upThisFrame[static_cast<std::size_t>(key)]; }
bool Input::GetKey(KeyCode key) { return InTable(key) && S().held[static_cast<std::size_t>(key)]; }
const std::vector<PointerSample>& Input::PointerSamples() { return S().samples; }
Vector2 Input::PointerPosition() { return S().pointer; }
bool Input::IsPointerDown() { return S().pointerDown; }
Signal<>& Input::FrameInput() {
    Attach();
    return S().frameInput;
}

}  // namespace Platform
