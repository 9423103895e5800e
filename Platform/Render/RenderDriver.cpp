/*
 * Keeps the current renderer in one static state and connects a single Render-phase callback,
 * renewed by Use when disconnected.
 */
#include "Platform/Render/RenderDriver.h"

#include "Platform/Core/Loop.h"

namespace Platform::Render {
namespace {
struct DriverState {
    std::shared_ptr<IRenderer> renderer;
    Connection connection;
};
DriverState& S() {
    static DriverState state;
    return state;
}
}  // namespace

void RenderDriver::Use(std::shared_ptr<IRenderer> renderer) {
    auto& s = S();
    s.renderer = std::move(renderer);
    if (!s.connection.IsConnected())
        s.connection = Loop::On(FramePhase::Render, [] {
            // The local copy keeps the renderer alive even if Use replaces it while drawing.
            if (auto r = S().renderer) r->RenderFrame();
        });
}

std::shared_ptr<IRenderer> RenderDriver::Current() { return S().renderer; }

}  // namespace Platform::Render
