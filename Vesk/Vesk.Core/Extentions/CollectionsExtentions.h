#pragma once
#include <optional>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Korvashane::Vesk::Core::Extentions {

class CollectionsExtentions {
public:
    // The first element, in order, that the predicate accepts; absent when none does.
    // A failing predicate's exception leaves unchanged.
    template <typename Range, typename Predicate>
    static auto FindNullable(const Range& target, Predicate&& predicate)
        -> std::optional<std::decay_t<decltype(*std::begin(target))>> {
        for (const auto& element : target) {
            if (predicate(element)) return element;
        }
        return std::nullopt;
    }
};

}  // namespace Korvashane::Vesk::Core::Extentions
