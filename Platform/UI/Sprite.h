#pragma once
// A picture from a PNG file under the resources, loaded by resource path once and shared.
// Only its size is read here; the renderers load the pixels.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Vector2.h"

namespace Platform::UI {

class Sprite {
public:
    Sprite(std::string path, std::filesystem::path file, int width, int height)
        : _path(std::move(path)), _file(std::move(file)), _width(width), _height(height) {}

    // Null when no PNG is at the path or the file is not a PNG (logged).
    static std::shared_ptr<Sprite> Load(std::string_view path);
    static void ClearCache();
    // Forgets the sprites nothing else holds; answers how many went.
    static std::size_t ReleaseUnused();

    const std::string& Path() const { return _path; }
    const std::filesystem::path& File() const { return _file; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

private:
    std::string _path;
    std::filesystem::path _file;
    int _width;
    int _height;
};

}  // namespace Platform::UI
