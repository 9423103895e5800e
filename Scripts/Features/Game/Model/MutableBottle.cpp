/*
 * Keeps the layers of one bottle with the top layer at the back of _waters, where pours act.
 * Volumes are summed from the layers on demand, so no stored total can drift from them. A pour
 * between two bottles takes several calls: CanPourTo on the source, PourOutTopWater on it, then
 * PourInTopWater on the target, or AddWater if the target is empty. Adding and pouring check their
 * amounts before changing anything, so a call that throws leaves the layers as they were.
 */
#include "Scripts/Features/Game/Model/MutableBottle.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::Features::Game {

MutableBottle::MutableBottle(std::int32_t id, std::int32_t volume, std::int32_t maxVolume)
    : _id(id), _volume(volume), _maxVolume(maxVolume) {}

// Copies the layers directly, without the capacity check of AddWater, so the bottle comes back
// just as the snapshot holds it.
MutableBottle::MutableBottle(const Bottle& bottle) : MutableBottle(bottle.Id(), bottle.Volume(), bottle.MaxVolume()) {
    _waters.reserve(bottle.Content().size());
    for (const auto& w : bottle.Content()) _waters.emplace_back(w);
}

MutableBottle::MutableBottle(std::int32_t id, std::int32_t volume, std::int32_t maxVolume,
                             const std::vector<MutableWater>& waters)
    : MutableBottle(id, volume, maxVolume) {
    for (const auto& w : waters) AddWater(w);
}

void MutableBottle::AddWater(const MutableWater& water) {
    // Added in 64 bits, since two large 32-bit volumes could overflow before the comparison.
    if (static_cast<std::int64_t>(GetWaterVolume()) + water.Volume() > _volume)
        throw Platform::ArgumentOutOfRangeException("Out of bottle volume");
    _waters.push_back(water);
}

void MutableBottle::SetWater(const std::vector<Water>& waters) {
    ClearWater();
    for (const auto& w : waters) AddWater(MutableWater(w));
}

void MutableBottle::ClearWater() { _waters.clear(); }

void MutableBottle::SetWaterVisible() {
    for (auto& w : _waters) w.SetIsHidden(false);
}

std::int32_t MutableBottle::GetWaterVolume() const {
    std::int64_t sum = 0;
    for (const auto& w : _waters) sum += w.Volume();
    return static_cast<std::int32_t>(sum);
}

std::int32_t MutableBottle::GetEmptyVolume() const { return _volume - GetWaterVolume(); }

bool MutableBottle::IsFull() const { return GetWaterVolume() == _volume; }

bool MutableBottle::HasOnlyOneWaterColor() const {
    if (_waters.empty()) return true;
    const auto color = _waters.front().ColorId();
    for (const auto& w : _waters)
        if (w.ColorId() != color) return false;
    return true;
}

// Measured against _maxVolume: with a capacity of 2 out of 4, two red units make IsFull() true but
// this false. An empty bottle counts as one colour, so the volume test is what rules it out.
bool MutableBottle::IsFullOnlyOneWaterColor() const { return GetWaterVolume() == _maxVolume && HasOnlyOneWaterColor(); }

bool MutableBottle::HasHiddenContent() const {
    for (const auto& w : _waters)
        if (w.IsHidden()) return true;
    return false;
}

Water MutableBottle::GetTopWater() const {
    if (_waters.empty()) throw Platform::InvalidOperationException("Bottle is empty!");
    return _waters.back().ToImmutable();
}

std::vector<Water> MutableBottle::GetWater() const {
    std::vector<Water> result;
    result.reserve(_waters.size());
    for (const auto& w : _waters) result.push_back(w.ToImmutable());
    return result;
}

bool MutableBottle::CanPourTo(const MutableBottle& toBottle) const {
    if (IsEmpty()) return false;
    // Comes before the empty test, so a bottle with capacity 0, which is both empty and full, is
    // refused. One free unit is enough to pass: the caller must still limit the amount to the
    // smaller of the source's top layer and the target's free volume.
    if (toBottle.GetWaterVolume() == toBottle.Volume()) return false;
    if (toBottle.IsEmpty()) return true;
    return _waters.back().ColorId() == toBottle._waters.back().ColorId();
}

void MutableBottle::PourOutTopWater(std::int32_t volume) {
    if (_waters.empty()) throw Platform::InvalidOperationException("Bottle is empty!");
    // A negative amount would move water backwards and break the capacity bound.
    if (volume < 0) throw Platform::ArgumentOutOfRangeException(fmt::format("volume({0}) < 0", volume));
    auto& top = _waters.back();
    if (top.Volume() < volume)
        throw Platform::ArgumentOutOfRangeException(
            fmt::format("topWater.Volume({0}) < volume({1})", top.Volume(), volume));
    top.SetVolume(top.Volume() - volume);
    // Pouring 2 from a top layer of 3 leaves 1 and reveals nothing; pouring 3 leaves 0 and removes
    // the layer. A layer of 0 left behind would keep IsEmpty() false and supply the wrong colour
    // to CanPourTo.
    if (top.Volume() == 0) {
        _waters.pop_back();
        if (!_waters.empty()) _waters.back().SetIsHidden(false);
    }
}

void MutableBottle::PourInTopWater(std::int32_t pouringVolume) {
    // There must be a layer to grow, although CanPourTo also accepts an empty target; that case
    // needs AddWater with a new layer.
    if (_waters.empty()) throw Platform::InvalidOperationException("Bottle is empty!");
    if (pouringVolume < 0)
        throw Platform::ArgumentOutOfRangeException(fmt::format("pouringVolume({0}) < 0", pouringVolume));
    const auto emptyVolume = GetEmptyVolume();
    if (emptyVolume < pouringVolume)
        throw Platform::ArgumentOutOfRangeException(
            fmt::format("emptyVolume({0}) < pouringVolume({1})", emptyVolume, pouringVolume));
    auto& top = _waters.back();
    top.SetVolume(top.Volume() + pouringVolume);
}

Bottle MutableBottle::ToImmutable() const { return Bottle(_id, _volume, _maxVolume, GetWater()); }

}  // namespace Korvashane::Tessaline::Features::Game
