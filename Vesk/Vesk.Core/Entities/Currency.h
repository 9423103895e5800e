#pragma once
// A currency and the balance a new wallet starts with.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class Currency {
public:
    Currency() = default;
    Currency(std::string id, std::int64_t startAmount);

    const std::string& Id() const { return _id; }
    std::int64_t StartAmount() const { return _startAmount; }

    // Compares the key only: Id.
    bool operator==(const Currency& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _id;
    std::int64_t _startAmount = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
