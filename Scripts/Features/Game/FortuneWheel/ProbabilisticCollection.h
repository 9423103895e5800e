#pragma once
// Picks one of several items by weight. The caller brings the random number, so the same items
// and the same number always answer the same item.
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/FortuneWheel/IProbabilisticItem.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename T>
class ProbabilisticCollection {
public:
    // A repeated item keeps its first position and takes its last weight. Items are compared
    // with ==, so items held by pointer are compared by identity.
    static ProbabilisticCollection FromCollection(const std::vector<T>& items) {
        std::vector<std::pair<T, double>> weights;
        for (const auto& item : items) {
            const double weight = item->GetItemProbability();
            auto found = std::find_if(weights.begin(), weights.end(),
                                      [&](const auto& entry) { return entry.first == item; });
            if (found != weights.end())
                found->second = weight;
            else
                weights.emplace_back(item, weight);
        }
        return ProbabilisticCollection(weights);
    }

    struct Range {
        double Start = 0;
        double End = 0;
        static constexpr Range Zero() { return Range{0, 0}; }
        bool InRange(double value, bool includeEndEdge) const {
            return value >= Start && (includeEndEdge ? value <= End : value < End);
        }
        bool operator==(const Range&) const = default;
    };

    explicit ProbabilisticCollection(const std::vector<std::pair<T, double>>& items) {
        double total = 0;
        for (const auto& [item, weight] : items) {
            if (weight < 0)
                throw Platform::ArgumentException("an item weight cannot be less than zero");
            total += weight;
        }
        if (total == 0)
            throw Platform::ArgumentException("items total weight is zero!");
        double start = Range::Zero().End;
        for (const auto& [item, weight] : items) {
            const auto position = static_cast<std::int32_t>(_items.size());
            _items.push_back(item);
            const double end = start + weight / total;
            _itemsRange.emplace(position, Range{start, end});
            start = end;
        }
    }

    // randomValue in [0, 1], both ends included.
    const T& GetItem(double randomValue) const {
        if (!(randomValue >= 0 && randomValue <= 1))
            throw Platform::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'randomValue')");
        const auto last = static_cast<std::int32_t>(_items.size()) - 1;
        for (const auto& [position, range] : _itemsRange)
            if (range.InRange(randomValue, position == last))
                return _items[static_cast<std::size_t>(position)];
        // The shares may add up to a hair below 1.
        return _items.front();
    }
    const T& operator[](double randomValue) const { return GetItem(randomValue); }

    std::vector<T> GetItems() const { return _items; }
    const Range& RangeAt(std::int32_t position) const { return _itemsRange.at(position); }

private:
    std::vector<T> _items;
    std::map<std::int32_t, Range> _itemsRange;
};

}  // namespace Korvashane::Tessaline::Features::Game
