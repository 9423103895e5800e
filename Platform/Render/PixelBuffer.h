#pragma once
// RGBA pixels of a picture, row by row from the top: a rendered frame or a PNG file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Render {

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, std::vector<std::uint8_t> rgba)
        : _width(width), _height(height), _rgba(std::move(rgba)) {}

    // None (logged) when the file is missing or not a picture.
    static std::optional<PixelBuffer> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Rgba() const { return _rgba; }
    const std::uint8_t* At(int x, int y) const { return &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4]; }

    // Share of pixels whose largest channel difference exceeds `tolerance` (0..255); 1 when
    // the sizes differ.
    double DifferingShare(const PixelBuffer& other, int tolerance) const;
    double MeanAbsoluteDifference(const PixelBuffer& other) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace Platform::Render
