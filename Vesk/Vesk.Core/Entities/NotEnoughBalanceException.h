#pragma once
// Raised by a balance edit that would take a wallet below zero.
#include <cstdint>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Entities {

class NotEnoughBalanceException : public Platform::ArgumentException {
public:
    NotEnoughBalanceException(std::int64_t balance, std::int64_t delta);

    std::int64_t Balance() const { return _balance; }
    std::int64_t Delta() const { return _delta; }

private:
    std::int64_t _balance;
    std::int64_t _delta;
};

}  // namespace Korvashane::Vesk::Core::Entities
