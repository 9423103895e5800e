#pragma once
// An SDL window, portrait by default, resizable, drawing the frame scaled to fit with bars
// where the shape differs. The mouse acts as the finger and Escape as the back key; closing
// the window ends the run; losing focus or minimising reaches the application's focus and
// pause events. Pointer positions are mapped through the same scale and bars the frame is
// drawn with, so a press lands on what is drawn under it at any window size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/Color.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Render/IRenderer.h"
#include "Platform/Render/PixelBuffer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Platform::Render {

class SdlPainter;

class WindowRenderer final : public IRenderer {
public:
    // Null (with the reason in `error`) when there is no display or SDL cannot open a window.
    static std::unique_ptr<WindowRenderer> Create(int width, int height, const std::string& title, std::string& error);
    // Whether a display is configured at all (X11, Wayland, or a video driver chosen by name,
    // such as SDL's dummy driver for tests).
    static bool DisplayConfigured();
    ~WindowRenderer() override;

    void RenderFrame() override;
    // Hands the window's events to the input and application; call once per frame before it.
    // Answers how many events arrived.
    int PumpEvents();
    // Blocks until an event arrives or `seconds` pass; the event is left for PumpEvents.
    void WaitForEvent(double seconds);
    // True when the window waits for the display's refresh on present.
    bool HasVsync() const { return _vsync; }
    void SetClearColor(Color color) { _clear = color; }

    // The screen point (origin lower-left, in frame pixels) under a window position (origin
    // upper-left, in the window's coordinates).
    Vector2 WindowToScreen(float x, float y) const;
    SDL_Window* Window() const { return _window; }

    // Tests: keeps a copy of each drawn frame as the window shows it, bars included.
    void SetKeepFrames(bool keep) { _keepFrames = keep; }
    const PixelBuffer& LastFrame() const { return _lastFrame; }
    // How many frames were drawn and presented.
    long PresentedFrames() const { return _presented; }

private:
    WindowRenderer() = default;
    void HandleEvent(const SDL_Event& e);
    void PostPointer(int action, float x, float y);
    void UpdateViewport();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
    Color _clear = Color::Black();
    bool _vsync = false;
    bool _pointerDown = false;
    bool _keepFrames = false;
    long _presented = 0;
    std::uint32_t _wakeEvent = 0;
    PixelBuffer _lastFrame;
    // The frame's place in the window's output, in output pixels, and the window's own
    // coordinates per output pixel (above 1 on a high-density display: less than one).
    float _scale = 1, _offsetX = 0, _offsetY = 0, _windowToOutput = 1;
};

}  // namespace Platform::Render
