/*
 * Gathers stateless static helpers that read, change, copy, query and randomly draw from standard
 * collections. The in-place group works on the caller's vector, while the "new lists" group leaves
 * its input untouched and returns a fresh collection. Many calls forward to a smaller core:
 * several pointer forms test for null and hand on to the reference form, first and last access go
 * through Get, and GetRandomElements combines CloneCollection with GetRandomElement. The random
 * helpers share one source, so adding, dropping or reordering draws changes later results under
 * the same seed.
 */
#pragma once
// Collection helpers used across the game. Lists are std::vector; the forms taking a pointer
// accept an absent list (nullptr). Random draws go through the shared Platform::Random source,
// so a seeded test gets the same draws every run.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"

namespace Korvashane::Engine::Extentions {

class CollectionsExtentions {
public:
    // ---- element access ----
    template <typename T>
    static T Get(const std::vector<T>& list, std::int64_t index, T defaultValue = T{}) {
        // A negative index is tested before the cast to unsigned and gets the default, like one
        // past the end.
        if (index < 0 || static_cast<std::uint64_t>(index) >= list.size()) return defaultValue;
        return list[static_cast<std::size_t>(index)];
    }
    template <typename T>
    static T Get(const std::vector<T>* list, std::int64_t index, T defaultValue = T{}) {
        return list ? Get(*list, index, std::move(defaultValue)) : defaultValue;
    }
    template <typename T>
    static T GetFirst(const std::vector<T>& list, T defaultValue = T{}) {
        return Get(list, 0, std::move(defaultValue));
    }
    template <typename T>
    static T GetFirst(const std::vector<T>* list, T defaultValue = T{}) {
        return Get(list, 0, std::move(defaultValue));
    }
    // An empty list asks for index 0 - 1 = -1, which Get answers with defaultValue. The cast to
    // signed comes before the subtraction, so the size does not wrap.
    template <typename T>
    static T GetLast(const std::vector<T>& list, T defaultValue = T{}) {
        return Get(list, static_cast<std::int64_t>(list.size()) - 1, std::move(defaultValue));
    }
    // The element at that position of the set's order.
    template <typename T, typename... Rest>
    static T Get(const std::set<T, Rest...>& set, std::int64_t index, T defaultValue = T{}) {
        return GetAtPosition(set, index, std::move(defaultValue));
    }
    // Positions follow the hash table's iteration order, which is unspecified and may change when
    // an insertion rehashes the set.
    template <typename T, typename... Rest>
    static T Get(const std::unordered_set<T, Rest...>& set, std::int64_t index, T defaultValue = T{}) {
        return GetAtPosition(set, index, std::move(defaultValue));
    }
    // Looks the key up with find, so unlike operator[] a missing key is not inserted, and the
    // dictionary can stay const.
    template <typename K, typename V, typename... Rest>
    static V Get(const std::map<K, V, Rest...>& dictionary, const K& key, V defaultValue = V{}) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? defaultValue : it->second;
    }
    template <typename K, typename V, typename... Rest>
    static V Get(const std::unordered_map<K, V, Rest...>& dictionary, const K& key, V defaultValue = V{}) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? defaultValue : it->second;
    }

    // ---- changing a list in place ----
    template <typename T>
    static void RemoveLast(std::vector<T>& list) {
        if (!list.empty()) list.pop_back();
    }
    // Returns the same list, not a copy, so calls can be chained.
    template <typename T>
    static std::vector<T>& Append(std::vector<T>& list, T value) {
        list.push_back(std::move(value));
        return list;
    }
    template <typename T, typename C>
    static void Replace(std::vector<T>& target, const C& other) {
        // Emptied before other is read, so other must not be target itself or a view of it.
        target.clear();
        for (const auto& item : other) target.push_back(item);
    }
    // An item equal to one held takes the first such position; others are appended.
    template <typename T, typename C>
    static void AddOrReplace(std::vector<T>& target, const C& items) {
        // Each item is searched for in the already updated target, so repeats within items are not
        // appended twice: {1, 2} with {2, 3, 3} becomes {1, 2, 3}.
        for (const auto& item : items) {
            auto it = std::find(target.begin(), target.end(), item);
            if (it != target.end()) *it = item;
            else target.push_back(item);
        }
    }
    // For each element of other, removes the first equal element of target.
    template <typename T>
    static void DeleteAll(std::vector<T>& target, const std::vector<T>& other) {
        // Removal goes by count: {1, 1, 2} without {1} leaves {1, 2}. The two lists must be
        // separate, because erase shifts the elements of target while the loop is still reading
        // other.
        for (const auto& item : other) {
            auto it = std::find(target.begin(), target.end(), item);
            if (it != target.end()) target.erase(it);
        }
    }
    template <typename T>
    static void DeleteAll(std::vector<T>* target, const std::vector<T>* other) {
        if (target && other) DeleteAll(*target, *other);
    }
    // Every element leaves its place; one draw per step, i from count - 1 down to 1.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        auto i = static_cast<std::int32_t>(list.size());
        while (i > 1) {
            --i;
            // Every element moves only if Range leaves out its upper bound: j == i would swap an
            // element with itself. Four elements take three draws, with i = 3, 2, 1; a list of
            // none or one takes no draw.
            auto j = Platform::Random::Range(0, i);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
        }
    }

    // ---- new lists ----
    template <typename T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }
    template <typename T>
    static std::vector<T> Copy(const std::vector<T>* list) {
        return list ? *list : std::vector<T>{};
    }
    template <typename T, typename... Rest>
    static std::unordered_set<T, Rest...> Copy(const std::unordered_set<T, Rest...>& set) {
        return set;
    }
    template <typename K, typename V, typename... Rest>
    static std::unordered_map<K, V, Rest...> Copy(const std::unordered_map<K, V, Rest...>& dictionary) {
        return dictionary;
    }
    template <typename K, typename V, typename... Rest>
    static std::map<K, V, Rest...> Copy(const std::map<K, V, Rest...>& dictionary) {
        return dictionary;
    }
    template <typename C>
    static auto CloneCollection(const C& collection) {
        using T = std::decay_t<decltype(*std::begin(collection))>;
        return std::vector<T>(std::begin(collection), std::end(collection));
    }
    template <typename T>
    static std::vector<T> With(const std::vector<T>& list, T value) {
        auto copy = list;
        copy.push_back(std::move(value));
        return copy;
    }
    // The insertion goes into the copy, so list and values may be the same vector: {1, 2} with
    // itself gives {1, 2, 1, 2}.
    template <typename T>
    static std::vector<T> With(const std::vector<T>& list, const std::vector<T>& values) {
        auto copy = list;
        copy.insert(copy.end(), values.begin(), values.end());
        return copy;
    }
    template <typename T>
    static std::vector<T> Reversed(const std::vector<T>& list) {
        return std::vector<T>(list.rbegin(), list.rend());
    }
    template <typename T>
    static std::vector<T> Sorted(const std::vector<T>& list) {
        auto copy = list;
        // std::sort is not stable, so elements that compare equal may change their relative order.
        std::sort(copy.begin(), copy.end());
        return copy;
    }
    // Keeps DeleteAll's counting: {1, 1, 2} minus {1} is {1, 2}, not {2}.
    template <typename T>
    static std::vector<T> Subtract(const std::vector<T>& target, const std::vector<T>& other) {
        auto copy = target;
        DeleteAll(copy, other);
        return copy;
    }
    template <typename T>
    static std::vector<T> Intersect(const std::vector<T>& target, const std::vector<T>& other) {
        std::vector<T> result;
        // Tests presence, not count, unlike Subtract: {1, 1, 2} with {1} gives {1, 1}. Order and
        // repeats come from target.
        for (const auto& item : target)
            if (std::find(other.begin(), other.end(), item) != other.end()) result.push_back(item);
        return result;
    }
    template <typename C, typename F>
    static auto Filter(const C& sequence, F&& filterFunc) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        std::vector<T> result;
        for (const auto& item : sequence)
            if (filterFunc(item)) result.push_back(item);
        return result;
    }
    template <typename C, typename F>
    static auto MapTo(const C& collection, F&& mapper) {
        using R = std::decay_t<decltype(mapper(*std::begin(collection)))>;
        std::vector<R> result;
        for (const auto& item : collection) result.push_back(mapper(item));
        return result;
    }

    // ---- questions ----
    // True when args is empty; false when target is shorter than args.
    template <typename T>
    static bool ContainsAll(const std::vector<T>& target, const std::vector<T>& args) {
        if (target.empty() || args.empty()) return true;
        if (target.size() < args.size()) return false;
        // Repeats in args are not counted: {1, 2} contains all of {1, 1}.
        for (const auto& item : args)
            if (std::find(target.begin(), target.end(), item) == target.end()) return false;
        return true;
    }
    template <typename T, typename... Args>
        requires(sizeof...(Args) > 0 && (std::is_convertible_v<const Args&, const T&> && ...))
    static bool ContainsAll(const std::vector<T>& target, const Args&... args) {
        // The constraint above refuses a vector argument, so this call with a temporary list
        // reaches the list form instead of calling itself.
        return ContainsAll(target, std::vector<T>{T(args)...});
    }
    template <typename T>
    static bool IsSame(const std::vector<T>& target, const std::vector<T>& other) {
        return target == other;
    }
    template <typename C, typename T>
    static std::int32_t CountOf(const C& sequence, const T& value) {
        std::int32_t count = 0;
        for (const auto& item : sequence) count += item == value ? 1 : 0;
        return count;
    }
    // Stops at the first match and returns a copy. The optional keeps a found 0 or empty string
    // apart from no match.
    template <typename C, typename P>
    static auto FindNullable(const C& sequence, P&& predicate) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        for (const auto& item : sequence)
            if (predicate(item)) return std::optional<T>(item);
        return std::optional<T>();
    }
    template <typename C, typename P>
    static auto FindNullableOrThrow(const C& sequence, P&& predicate) {
        auto found = FindNullable(sequence, std::forward<P>(predicate));
        if (!found) throw Platform::Exception();
        return *found;
    }
    // Ties keep the earliest element.
    template <typename T>
    static T GetMax(const std::vector<T>& list, T defaultValue = T{}) {
        // The default is used only here and does not act as a lower limit: {-5} with a default of
        // 0 gives -5.
        if (list.empty()) return defaultValue;
        std::size_t best = 0;
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[best] < list[i]) best = i;
        return list[best];
    }
    // The integer sum wraps around on overflow, as the stored counters always have.
    static std::int32_t Sum(const std::vector<std::int32_t>& collection) {
        // Added as unsigned because signed overflow is undefined: 2147483647 + 1 becomes
        // 2147483648, which the cast turns into -2147483648.
        std::uint32_t sum = 0;
        for (auto value : collection) sum += static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>(sum);
    }
    static float Sum(const std::vector<float>& collection) {
        // Accumulates in float and in list order, so small terms can vanish beside a large sum:
        // 16777216 + 1 stays 16777216.
        float sum = 0;
        for (auto value : collection) sum += value;
        return sum;
    }
    static double Sum(const std::vector<double>& collection) {
        double sum = 0;
        for (auto value : collection) sum += value;
        return sum;
    }
    template <typename C>
    static std::int32_t Size(const C& list) {
        // Signed, so that a caller can subtract from the size of an empty collection without
        // wrapping.
        return static_cast<std::int32_t>(std::size(list));
    }
    template <typename C>
    static std::int32_t Size(const C* list) {
        return list ? Size(*list) : 0;
    }
    template <typename C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || std::empty(*collection);
    }
    template <typename C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::empty(collection);
    }
    template <typename C>
    static bool IsNotNullAndNotEmpty(const C* collection) {
        return !IsNullOrEmpty(collection);
    }
    template <typename C>
    static bool IsNotNullAndNotEmpty(const C& collection) {
        return !std::empty(collection);
    }
    template <typename C>
    static bool IsSingle(const C* collection) {
        return collection && std::size(*collection) == 1;
    }
    template <typename C>
    static bool IsSingle(const C& collection) {
        return std::size(collection) == 1;
    }

    // ---- iteration ----
    template <typename F>
    static void Iterate(std::int32_t count, F&& action) {
        for (std::int32_t i = 0; i < count; ++i) action(i);
    }
    // The constraint keeps integers out: a std::size_t count would otherwise match this template
    // more closely than the std::int32_t form, then fail to compile as a sequence.
    template <typename C, typename F>
        requires(!std::is_integral_v<C>)
    static void Iterate(const C& sequence, F&& action) {
        using T = decltype(*std::begin(sequence));
        // An action that accepts an index and an element gets both, with the index starting at 0;
        // if it could also take the element alone, the indexed call still wins.
        if constexpr (std::is_invocable_v<F&, std::int32_t, T>) {
            std::int32_t i = 0;
            for (const auto& item : sequence) action(i++, item);
        } else {
            for (const auto& item : sequence) action(item);
        }
    }

    // ---- random draws ----
    // Uniform over the elements; an empty collection answers the element type's default.
    template <typename C>
    static auto GetRandomElement(const C& collection) {
        using T = std::decay_t<decltype(*std::begin(collection))>;
        // The draw is a position, found by walking the collection, so containers without indexing
        // work too. For an empty collection the loop does nothing and T{} is returned.
        auto r = Platform::Random::Range(0, Size(collection));
        std::int32_t position = 0;
        for (const auto& item : collection)
            if (position++ == r) return T(item);
        return T{};
    }
    // Up to count elements, each position picked at most once.
    template <typename C>
    static auto GetRandomElements(const C& collection, std::int32_t count) {
        auto working = CloneCollection(collection);
        decltype(working) result;
        // The sign of count must be tested before the cast below: -1 as std::size_t would be huge,
        // and min would then pick the whole collection.
        if (count <= 0 || working.empty()) return result;
        auto draws = std::min<std::size_t>(static_cast<std::size_t>(count), working.size());
        for (std::size_t n = 0; n < draws; ++n) {
            auto element = GetRandomElement(working);
            // The element is found again by equality, so T needs ==. From {5, 5, 7}, drawing the
            // second 5 erases the first, which leaves {5, 7} either way.
            auto it = std::find(working.begin(), working.end(), element);
            if (it != working.end()) working.erase(it);
            result.push_back(std::move(element));
        }
        return result;
    }

private:
    template <typename C, typename T>
    static T GetAtPosition(const C& collection, std::int64_t index, T defaultValue) {
        // Checked before std::advance, since stepping past the end is undefined. Set iterators
        // advance one element at a time, so the cost grows with index.
        if (index < 0 || static_cast<std::uint64_t>(index) >= collection.size()) return defaultValue;
        auto it = collection.begin();
        std::advance(it, index);
        return *it;
    }
};

}  // namespace Korvashane::Engine::Extentions
