/*
 * Derives fill, emptiness and the top layer from the stored layers on each call, so no cached
 * total can go stale.
 */
#include "Scripts/Features/Game/Model/Bottle.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::Features::Game {

std::int32_t Bottle::GetWaterVolume() const {
    // Summed in 64 bits so that adding the layers cannot overflow midway.
    std::int64_t sum = 0;
    for (const auto& w : _content) sum += w.Volume();
    return static_cast<std::int32_t>(sum);
}

std::int32_t Bottle::GetEmptyVolume() const { return _volume - GetWaterVolume(); }

// The capacity must also have reached its maximum: an added bottle of volume 1 out of 4 holding 1
// unit has no room left, yet is not full.
bool Bottle::IsFull() const { return GetWaterVolume() == _volume && _volume == _maxVolume; }

bool Bottle::HasOnlyOneWater() const { return _content.size() == 1; }

bool Bottle::IsEmpty() const { return _content.empty(); }

float Bottle::GetFill() const { return static_cast<float>(GetWaterVolume()) / static_cast<float>(_volume); }

std::vector<Water> Bottle::GetWaters() const { return _content; }

const Water& Bottle::GetTopWater() const {
    if (_content.empty()) throw Platform::InvalidOperationException("Bottle is empty!");
    return _content.back();
}

std::string Bottle::ToString() const {
    std::string layers;
    for (std::size_t i = 0; i < _content.size(); ++i) {
        if (i > 0) layers += ", ";
        layers += _content[i].ToString();
    }
    return fmt::format("'{0}', '{1}', '{2}'", _id, _volume, layers);
}

}  // namespace Korvashane::Tessaline::Features::Game
