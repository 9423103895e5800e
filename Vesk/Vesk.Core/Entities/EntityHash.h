#pragma once
// Hashes over an entity's key fields: h = h * -1521134295 + hash(field), wrapping in 32 bits.
// Hashes live only in memory; they are never stored or sent.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace Korvashane::Vesk::Core::Entities {

class EntityHash {
public:
    explicit EntityHash(std::uint32_t seed) : _hash(seed) {}

    template <typename T>
    EntityHash& Add(const T& field) {
        _hash = _hash * kMultiplier + HashOf(field);
        return *this;
    }

    std::int32_t Value() const { return static_cast<std::int32_t>(_hash); }

    static std::uint32_t HashOf(const std::string& value) {
        return static_cast<std::uint32_t>(std::hash<std::string>{}(value));
    }
    static std::uint32_t HashOf(bool value) { return value ? 1u : 0u; }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) static std::uint32_t HashOf(T value) {
        auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        return static_cast<std::uint32_t>(bits ^ (bits >> 32));
    }
    template <typename T>
    requires std::is_enum_v<T>
    static std::uint32_t HashOf(T value) {
        return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<T>>(value));
    }
    template <typename T>
    requires requires(const T& t) {
        { t.GetHashCode() } -> std::convertible_to<std::int32_t>;
    }
    static std::uint32_t HashOf(const T& value) { return static_cast<std::uint32_t>(value.GetHashCode()); }
    template <typename T>
    static std::uint32_t HashOf(const std::optional<T>& value) {
        return value ? HashOf(*value) : 0u;
    }

private:
    // -1521134295 as an unsigned 32-bit value, so the multiplication wraps without overflow.
    static constexpr std::uint32_t kMultiplier = 0xA5555529u;
    std::uint32_t _hash;
};

// Lets entities key unordered containers: std::unordered_set<User, EntityHasher>.
struct EntityHasher {
    template <typename T>
    std::size_t operator()(const T& value) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};

}  // namespace Korvashane::Vesk::Core::Entities
