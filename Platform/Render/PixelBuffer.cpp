/*
 * Moves RGBA pictures between PNG files and a tightly packed byte vector, and measures how far two
 * pictures differ.
 */
#include "Platform/Render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "Platform/Core/Log.h"

namespace Platform::Render {

std::optional<PixelBuffer> PixelBuffer::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("cannot read the picture " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Whatever the file's format, the bytes become R, G, B, A in memory order, which the
    // comparisons and SavePng rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    PixelBuffer buffer(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return buffer;
}

bool PixelBuffer::SavePng(const std::string& path) const {
    // The surface borrows this buffer's bytes without copying them, so freeing it leaves _rgba
    // alone; the const_cast only satisfies SDL's signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_rgba.data()), _width, _height,
                                                              32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error("cannot write the picture " + path);
    return ok;
}

// A pixel counts once, by its worst channel: with tolerance 2, differences 0, 3, 1, 0 count, and
// one such pixel in four gives 0.25. Empty pictures answer 1, which also avoids dividing by zero.
double PixelBuffer::DifferingShare(const PixelBuffer& other, int tolerance) const {
    if (_width != other._width || _height != other._height || _rgba.empty()) return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < _rgba.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(_rgba[i + c]) - int(other._rgba[i + c])));
        differing += worst > tolerance;
    }
    return static_cast<double>(differing) / static_cast<double>(_rgba.size() / 4);
}

double PixelBuffer::MeanAbsoluteDifference(const PixelBuffer& other) const {
    // 255 is the largest mean possible, so pictures that cannot be compared score as entirely
    // different.
    if (_width != other._width || _height != other._height || _rgba.empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < _rgba.size(); ++i) sum += std::abs(int(_rgba[i]) - int(other._rgba[i]));
    return sum / static_cast<double>(_rgba.size());
}

}  // namespace Platform::Render
