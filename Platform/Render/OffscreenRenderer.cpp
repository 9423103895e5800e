/*
 * Renders the object tree into a memory surface it owns, through a software renderer and a
 * painter, and reads that surface back as a PNG file, a pixel buffer or one colour. The surface
 * keeps the last painted frame, so the reading methods show what the latest RenderFrame left
 * there.
 */
#include "Platform/Render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/SdlPainter.h"

namespace Platform::Render {

OffscreenRenderer::OffscreenRenderer(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("the offscreen size must be positive");
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw InvalidOperationException(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // A throwing constructor never reaches the destructor, so the surface is freed here.
        SDL_FreeSurface(_surface);
        throw InvalidOperationException(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    _painter = std::make_unique<SdlPainter>(_renderer);
    Screen::SetSize(width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The painter's textures belong to the renderer, and the renderer draws into the surface, so
    // they go in this order.
    _painter.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void OffscreenRenderer::RenderFrame() {
    // An unchanged frame keeps the surface's pixels as they are.
    if (_painter->PaintIfChanged(_clear)) SDL_RenderPresent(_renderer);
}

void OffscreenRenderer::Invalidate() { _painter->Invalidate(); }

bool OffscreenRenderer::SavePng(const std::string& path) const {
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Error("cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

PixelBuffer OffscreenRenderer::Capture() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4);
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
    // while the buffer is packed.
    for (int y = 0; y < _height; ++y) {
        auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
        std::copy_n(row, _width * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * _width * 4);
    }
    return PixelBuffer(_width, _height, std::move(pixels));
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    // The memcpy reads four bytes without any alignment demand; SDL_GetRGBA then splits them by
    // the surface's format.
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

}  // namespace Platform::Render
