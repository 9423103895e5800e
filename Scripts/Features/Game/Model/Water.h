/*
 * Describes one water layer as a value that has no setters, together with the equality and hash
 * that let it be looked up in hashed containers.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvashane::Tessaline::Features::Game {

// One layer of water. Layers are told apart by id alone.
class Water {
public:
    Water() = default;
    Water(std::int32_t id, std::int32_t colorId, std::int32_t volume, bool isHidden)
        : _id(id), _colorId(colorId), _volume(volume), _isHidden(isHidden) {}

    std::int32_t Id() const { return _id; }
    std::int32_t ColorId() const { return _colorId; }
    std::int32_t Volume() const { return _volume; }
    bool IsHidden() const { return _isHidden; }

    std::string ToString() const;

    // A layer with id 7 and volume 1 equals one with id 7 and volume 3, so this cannot tell
    // whether a layer has changed.
    friend bool operator==(const Water& a, const Water& b) { return a._id == b._id; }

private:
    std::int32_t _id = 0;
    std::int32_t _colorId = 0;
    std::int32_t _volume = 0;
    bool _isHidden = false;
};

}  // namespace Korvashane::Tessaline::Features::Game

template <>
struct std::hash<Korvashane::Tessaline::Features::Game::Water> {
    // Reads the id alone because equality does; adding another field would give equal layers
    // different hashes.
    std::size_t operator()(const Korvashane::Tessaline::Features::Game::Water& w) const noexcept {
        return std::hash<std::int32_t>{}(w.Id());
    }
};
