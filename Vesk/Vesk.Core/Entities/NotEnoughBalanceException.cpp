/*
 * Formats both numbers into the base exception's message and also keeps them as fields, so a
 * handler need not parse text.
 */
#include "Vesk/Vesk.Core/Entities/NotEnoughBalanceException.h"

#include <fmt/format.h>

namespace Korvashane::Vesk::Core::Entities {

NotEnoughBalanceException::NotEnoughBalanceException(std::int64_t balance, std::int64_t delta)
    : Platform::ArgumentException(
          fmt::format("NotEnoughBalance - Balance:'{0}'; Delta: '{1}';", balance, delta)),
      _balance(balance),
      _delta(delta) {}

}  // namespace Korvashane::Vesk::Core::Entities
