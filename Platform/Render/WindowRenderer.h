#pragma once
// An SDL window, portrait by default, resizable, drawing the frame scaled to fit with bars
// where the shape differs. The mouse acts as the finger and Escape as the back key; closing
// the window ends the run; losing focus or minimising reaches the application's focus and
// pause events.
#include <memory>
#include <string>

#include "Platform/Core/Color.h"
#include "Platform/Render/IRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Platform::Render {

class SdlPainter;

class WindowRenderer final : public IRenderer {
public:
    // Null (with the reason in `error`) when there is no display or SDL cannot open a window.
    static std::unique_ptr<WindowRenderer> Create(int width, int height, const std::string& title, std::string& error);
    // Whether a display is configured at all (X11 or Wayland).
    static bool DisplayConfigured();
    ~WindowRenderer() override;

    void RenderFrame() override;
    // Hands the window's events to the input and application; call once per frame before it.
    void PumpEvents();
    // True when the window waits for the display's refresh on present.
    bool HasVsync() const { return _vsync; }
    void SetClearColor(Color color) { _clear = color; }

private:
    WindowRenderer() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
    Color _clear = Color::Black();
    bool _vsync = false;
    bool _pointerDown = false;
};

}  // namespace Platform::Render
