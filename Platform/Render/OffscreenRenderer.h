#pragma once
// Draws into a surface in memory with SDL's software renderer: no display is needed, and the
// same tree draws the same pixels every time. Sets the screen size to its own.
#include <memory>
#include <string>

#include "Platform/Core/Color.h"
#include "Platform/Render/IRenderer.h"
#include "Platform/Render/PixelBuffer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Platform::Render {

class SdlPainter;

class OffscreenRenderer final : public IRenderer {
public:
    // Raises InvalidOperationException when SDL cannot make the surface.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;

    void RenderFrame() override;
    // Writes the last frame; false (logged) when it cannot.
    bool SavePng(const std::string& path) const;
    PixelBuffer Capture() const;
    // RGBA of a pixel of the last frame; (0, 0) is the upper-left corner.
    Color PixelAt(int x, int y) const;
    int Width() const { return _width; }
    int Height() const { return _height; }

    void SetClearColor(Color color) { _clear = color; }
    // The next frame is drawn even when nothing changed (benchmarks of the drawing itself).
    void Invalidate();

private:
    int _width;
    int _height;
    Color _clear = Color::Black();
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
};

}  // namespace Platform::Render
