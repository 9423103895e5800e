/*
 * An immutable value for one bottle, used for level layouts, undo history, saved games and
 * results. GameModel plays on mutable bottles and converts them to this type whenever a state has
 * to be kept or handed out, so later pours do not alter it.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Features/Game/Model/Water.h"

namespace Korvashane::Tessaline::Features::Game {

// A snapshot of one bottle; its layers run bottom first. Bottles are told apart by id alone.
class Bottle {
public:
    Bottle() = default;
    Bottle(std::int32_t id, std::int32_t volume, std::int32_t maxVolume, std::vector<Water> content)
        : _id(id), _volume(volume), _maxVolume(maxVolume), _content(std::move(content)) {}

    std::int32_t Id() const { return _id; }
    std::int32_t Volume() const { return _volume; }
    std::int32_t MaxVolume() const { return _maxVolume; }
    const std::vector<Water>& Content() const { return _content; }

    std::int32_t GetWaterVolume() const;
    std::int32_t GetEmptyVolume() const;
    bool IsFull() const;
    bool HasOnlyOneWater() const;
    bool IsEmpty() const;
    float GetFill() const;
    std::vector<Water> GetWaters() const;
    // Throws InvalidOperationException "Bottle is empty!" when there is no layer.
    const Water& GetTopWater() const;

    std::string ToString() const;

    // Snapshots of the same bottle before and after a pour compare equal; to detect a change,
    // compare the contents.
    friend bool operator==(const Bottle& a, const Bottle& b) { return a._id == b._id; }

private:
    // Current capacity and greatest capacity are separate because an added bottle starts small and
    // grows.
    std::int32_t _id = 0;
    std::int32_t _volume = 0;
    std::int32_t _maxVolume = 0;
    std::vector<Water> _content;
};

}  // namespace Korvashane::Tessaline::Features::Game

// Hashes the id alone to agree with operator==, as equal keys must have equal hashes in unordered
// containers.
template <>
struct std::hash<Korvashane::Tessaline::Features::Game::Bottle> {
    std::size_t operator()(const Korvashane::Tessaline::Features::Game::Bottle& b) const noexcept {
        return std::hash<std::int32_t>{}(b.Id());
    }
};
