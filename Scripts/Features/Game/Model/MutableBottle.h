#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/MutableWater.h"

namespace Korvashane::Tessaline::Features::Game {

// A bottle the game model pours into and out of. It owns its layers, bottom first, and
// carries the pouring rules of one bottle.
class MutableBottle {
public:
    MutableBottle(std::int32_t id, std::int32_t volume, std::int32_t maxVolume);
    MutableBottle(const MutableBottle& other) = default;
    MutableBottle& operator=(const MutableBottle& other) = default;
    MutableBottle(MutableBottle&&) noexcept = default;
    MutableBottle& operator=(MutableBottle&&) noexcept = default;
    explicit MutableBottle(const Bottle& bottle);
    MutableBottle(std::int32_t id, std::int32_t volume, std::int32_t maxVolume, const std::vector<MutableWater>& waters);

    std::int32_t Id() const { return _id; }
    void SetId(std::int32_t value) { _id = value; }
    std::int32_t Volume() const { return _volume; }
    void SetVolume(std::int32_t value) { _volume = value; }
    std::int32_t MaxVolume() const { return _maxVolume; }
    void SetMaxVolume(std::int32_t value) { _maxVolume = value; }

    MutableBottle Clone() const { return *this; }

    // Throws ArgumentOutOfRangeException "Out of bottle volume" when the layer does not fit.
    void AddWater(const MutableWater& water);
    void SetWater(const std::vector<Water>& waters);
    void ClearWater();
    void SetWaterVisible();

    std::int32_t GetWaterVolume() const;
    std::int32_t GetEmptyVolume() const;
    bool IsEmpty() const { return _waters.empty(); }
    // Full at the current capacity; the full capacity plays no part.
    bool IsFull() const;
    bool HasOnlyOneWaterColor() const;
    // Full at the full capacity and of one colour.
    bool IsFullOnlyOneWaterColor() const;
    bool HasHiddenContent() const;
    // Throws InvalidOperationException "Bottle is empty!" when there is no layer.
    Water GetTopWater() const;
    std::vector<Water> GetWater() const;
    std::size_t LayerCount() const { return _waters.size(); }

    bool CanPourTo(const MutableBottle& toBottle) const;
    // Removes units from the top layer; an emptied layer goes and the one below is revealed.
    void PourOutTopWater(std::int32_t volume);
    // Adds units to the top layer, merging with it.
    void PourInTopWater(std::int32_t pouringVolume);

    Bottle ToImmutable() const;

private:
    std::int32_t _id;
    std::int32_t _volume;
    std::int32_t _maxVolume;
    std::vector<MutableWater> _waters;
};

}  // namespace Korvashane::Tessaline::Features::Game
