/*
 * Is the editable twin of Water: built from one when a board is loaded, changed in place by
 * MutableBottle, and turned back by ToImmutable for snapshots.
 */
#pragma once
#include <cstdint>

#include "Scripts/Features/Game/Model/Water.h"

namespace Korvashane::Tessaline::Features::Game {

// A layer the game model changes while pouring.
class MutableWater {
public:
    MutableWater(std::int32_t id, std::int32_t colorId, std::int32_t volume, bool isHidden)
        : _id(id), _colorId(colorId), _volume(volume), _isHidden(isHidden) {}
    explicit MutableWater(const Water& water)
        : MutableWater(water.Id(), water.ColorId(), water.Volume(), water.IsHidden()) {}

    std::int32_t Id() const { return _id; }
    void SetId(std::int32_t value) { _id = value; }
    std::int32_t ColorId() const { return _colorId; }
    void SetColorId(std::int32_t value) { _colorId = value; }
    std::int32_t Volume() const { return _volume; }
    // Accepts any value; MutableBottle checks the range before it calls this, so other callers
    // must keep the volume from going negative or past the bottle's capacity.
    void SetVolume(std::int32_t value) { _volume = value; }
    bool IsHidden() const { return _isHidden; }
    void SetIsHidden(bool value) { _isHidden = value; }

    MutableWater Clone() const { return *this; }
    // Keeps the id, so the copy still compares equal to the layer it came from.
    Water ToImmutable() const { return Water(_id, _colorId, _volume, _isHidden); }

private:
    std::int32_t _id;
    std::int32_t _colorId;
    std::int32_t _volume;
    bool _isHidden;
};

}  // namespace Korvashane::Tessaline::Features::Game
