/*
 * Opens an SDL window, turns its events into input and application state, and presents the
 * painter's frames. One placement, a scale and two bar offsets computed in UpdateViewport, serves
 * both the painter and the mapping of presses, so the two agree. PumpEvents feeds HandleEvent, and
 * RenderFrame then paints and presents only if the picture changed. Creation sets a process-wide
 * wake handler, which the destructor removes.
 */
#include "Platform/Render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Platform/Core/Application.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/SdlPainter.h"

namespace Platform::Render {

// A variable that is set but empty counts as not set.
bool WindowRenderer::DisplayConfigured() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// Once SDL is initialised the object exists, so each later failure returns through the destructor,
// which closes whatever was opened and balances the SDL_InitSubSystem call. A failed
// initialisation returns before that and has nothing to undo.
std::unique_ptr<WindowRenderer> WindowRenderer::Create(int width, int height, const std::string& title,
                                                      std::string& error) {
    if (!DisplayConfigured()) {
        error = "no display";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowRenderer> w(new WindowRenderer());
    w->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->_window) {
        error = SDL_GetError();
        return nullptr;
    }
    w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->_renderer) {
        w->_vsync = true;
    } else {
        // Without an accelerated renderer the software one draws; _vsync stays false, so the frame
        // loop paces itself by sleeping.
        w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->_renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    w->_painter = std::make_unique<SdlPainter>(w->_renderer);
    // Work posted from another thread wakes a loop asleep on the window's events.
    w->_wakeEvent = SDL_RegisterEvents(1);
    // SDL answers -1 when no event number is left; posted work then does not wake the loop, which
    // notices it at its next turn. The handler captures the number by value and so holds no
    // pointer to this object.
    if (w->_wakeEvent != static_cast<std::uint32_t>(-1)) {
        const auto type = w->_wakeEvent;
        MainThread::SetWakeHandler([type] {
            SDL_Event wake{};
            wake.type = type;
            SDL_PushEvent(&wake);
        });
    }
    // The frame keeps its size whatever the window's: it is scaled to fit, with bars.
    Screen::SetSize(width, height);
    // Needs the screen size and the painter, both set above.
    w->UpdateViewport();
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->_window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
    return w;
}

WindowRenderer::~WindowRenderer() {
    MainThread::SetWakeHandler(nullptr);
    // The painter goes before the renderer because destroying an SDL renderer also frees its
    // textures, which the painter still holds pointers to.
    _painter.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The smaller of the two ratios makes the whole frame fit, and the rest is split into bars. A
// 720x1280 frame in a 1000x1280 output gets scale 1, a 720 pixel wide viewport and an x offset of
// 140.
void WindowRenderer::UpdateViewport() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    SDL_GetWindowSize(_window, &ww, &wh);
    const float fw = static_cast<float>(Screen::Width()), fh = static_cast<float>(Screen::Height());
    // An output without area keeps the previous placement, so the scale never becomes zero, by
    // which WindowToScreen divides.
    if (ow <= 0 || oh <= 0) return;
    // Output pixels per window coordinate: 2 when a window 400 wide has an output 800 wide. The
    // ratio of the widths serves both axes.
    _windowToOutput = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    _scale = std::min(static_cast<float>(ow) / fw, static_cast<float>(oh) / fh);
    SDL_Rect viewport{0, 0, static_cast<int>(std::floor(fw * _scale)), static_cast<int>(std::floor(fh * _scale))};
    viewport.x = (ow - viewport.w) / 2;
    viewport.y = (oh - viewport.h) / 2;
    _offsetX = static_cast<float>(viewport.x);
    _offsetY = static_cast<float>(viewport.y);
    // The painter places the frame itself, so its edges snap to output pixels as presses map.
    _painter->SetPlacement(_scale, _offsetX, _offsetY);
}

// With one output pixel per window coordinate, scale 0.5 and no bars, x = 10 gives (10 + 1 -
// 0.001) / 0.5 = 21.998. The last step flips y, since the screen's origin is at the bottom. Points
// over the bars are not clamped and fall outside the frame.
Vector2 WindowRenderer::WindowToScreen(float x, float y) const {
    // The lower-right corner of the output pixel under the pointer, just inside it: the
    // painter snaps edges down, so that corner lies in a shape exactly when the pixel is drawn
    // as part of it. Then back through the frame's scale and bars.
    constexpr float kInside = 1e-3f;
    float fx = (std::floor(x * _windowToOutput) + 1 - kInside - _offsetX) / _scale;
    float fy = (std::floor(y * _windowToOutput) + 1 - kInside - _offsetY) / _scale;
    return {fx, static_cast<float>(Screen::Height()) - fy};
}

void WindowRenderer::PostPointer(int action, float x, float y) {
    Input::PostPointer({static_cast<PointerAction>(action), WindowToScreen(x, y), 0});
}

int WindowRenderer::PumpEvents() {
    SDL_Event e;
    int count = 0;
    while (SDL_PollEvent(&e)) {
        HandleEvent(e);
        ++count;
    }
    return count;
}

void WindowRenderer::WaitForEvent(double seconds) {
    // Rounding up keeps a short wait from becoming zero and spinning the loop: 0.0004 s waits 1
    // ms. One call waits at most a second.
    int ms = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 1.0) * 1000));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void WindowRenderer::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: Loop::RequestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                _pointerDown = true;
                PostPointer(static_cast<int>(PointerAction::Down), static_cast<float>(e.button.x),
                            static_cast<float>(e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // An Up is posted only after a Down seen here, and moves only in between, so hovering
            // posts nothing.
            if (e.button.button == SDL_BUTTON_LEFT && _pointerDown) {
                _pointerDown = false;
                PostPointer(static_cast<int>(PointerAction::Up), static_cast<float>(e.button.x),
                            static_cast<float>(e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (_pointerDown)
                PostPointer(static_cast<int>(PointerAction::Move), static_cast<float>(e.motion.x),
                            static_cast<float>(e.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Holding a key posts one press, not a stream of them.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: Input::PostKey(KeyCode::Escape, down); break;
                case SDLK_RETURN: Input::PostKey(KeyCode::Return, down); break;
                case SDLK_SPACE: Input::PostKey(KeyCode::Space, down); break;
                default: break;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateViewport();
                    // The placement may come out the same while the output's contents are lost, so
                    // the next paint is forced.
                    _painter->Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED: _painter->Invalidate(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void WindowRenderer::RenderFrame() {
    // Repeated each frame, so a changed screen size takes effect without a window event, and
    // before painting, which uses the placement.
    UpdateViewport();
    // A still frame is neither drawn nor presented: the window keeps showing it.
    if (!_painter->PaintIfChanged(_clear)) return;
    // A changed picture asks for another frame, so the loop goes to sleep only after a frame that
    // came out unchanged.
    Loop::RequestFrame();
    if (_keepFrames) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(_renderer, &ow, &oh);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh) * 4);
        // The pixels are read before presenting, because SDL leaves the back buffer undefined
        // afterwards. Four bytes per pixel make a row ow * 4 bytes; if reading fails, the previous
        // copy stays.
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), ow * 4) == 0)
            _lastFrame = PixelBuffer(ow, oh, std::move(pixels));
    }
    SDL_RenderPresent(_renderer);
    // WindowLoop compares this count around a frame to learn whether a present took place.
    ++_presented;
}

}  // namespace Platform::Render
