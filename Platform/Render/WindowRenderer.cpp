#include "Platform/Render/WindowRenderer.h"

#include <SDL.h>

#include <cstdlib>

#include "Platform/Core/Application.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/SdlPainter.h"

namespace Platform::Render {

bool WindowRenderer::DisplayConfigured() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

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
        w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->_renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    // The frame keeps its logical size; SDL scales it to the window and maps the mouse back.
    SDL_RenderSetLogicalSize(w->_renderer, width, height);
    w->_painter = std::make_unique<SdlPainter>(w->_renderer);
    Screen::SetSize(width, height);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->_window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
    return w;
}

WindowRenderer::~WindowRenderer() {
    _painter.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowRenderer::PumpEvents() {
    SDL_Event e;
    float height = static_cast<float>(Screen::Height());
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Loop::RequestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    _pointerDown = true;
                    Input::PostPointer({PointerAction::Down, {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)}, 0});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && _pointerDown) {
                    _pointerDown = false;
                    Input::PostPointer({PointerAction::Up, {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)}, 0});
                }
                break;
            case SDL_MOUSEMOTION:
                if (_pointerDown)
                    Input::PostPointer({PointerAction::Move, {static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)}, 0});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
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
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void WindowRenderer::RenderFrame() {
    // Bars around the frame when the window's shape differs.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _painter->Paint(_clear);
    SDL_RenderPresent(_renderer);
}

}  // namespace Platform::Render
