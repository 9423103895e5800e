/*
 * Loads sprites from PNG files and shares them through one cache keyed by resource path. Load
 * answers from the cache first, then resolves the file and reads only its first 24 bytes to learn
 * the size. ClearCache and ReleaseUnused work on the same map, which has no lock.
 */
#include "Platform/UI/Sprite.h"

#include <array>
#include <fstream>
#include <map>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Resources.h"

namespace Platform::UI {
namespace {

// The transparent comparator std::less<> lets Load look up a string_view without building a string
// first.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}

// The casts come before the shifts because a byte of 128 or more shifted by 24 would not fit a
// signed int. Example: bytes 00 00 01 00 give 256.
std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    static constexpr std::array<std::string_view, 1> kPng{".png"};
    auto file = Storage::Resources::Resolve(path, kPng);
    // Failures are not cached, so a later call for the same path tries again.
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG starts with 8 signature bytes, a 4-byte length and the chunk name IHDR at offset 12;
    // width and height follow at 16 and 20. A file shorter than 24 bytes is refused here too.
    if (in.gcount() != 24 || !std::equal(kSignature, kSignature + 8, header.begin()) ||
        std::string_view(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR") {
        Log::Error("the sprite \"" + std::string(path) + "\" is not a PNG file");
        return nullptr;
    }
    std::uint32_t w = BigEndian(header.data() + 16), h = BigEndian(header.data() + 20);
    // The upper limit also guarantees that both values fit the int casts below.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        Log::Error("the sprite \"" + std::string(path) + "\" has an unusable size");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::string(path), *file, static_cast<int>(w), static_cast<int>(h));
    cache.emplace(std::string(path), sprite);
    return sprite;
}

// Sprites held elsewhere stay alive, but the next Load of such a path makes a second object.
void Sprite::ClearCache() { Cache().clear(); }

std::size_t Sprite::ReleaseUnused() {
    auto& cache = Cache();
    std::size_t released = 0;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache holds the only reference.
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace Platform::UI
