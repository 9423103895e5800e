#pragma once
// Runs a sequence of writes to the local database as one (nested) transaction. Any failure
// rolls back the whole outermost transaction and leaves as AggregateException holding it.
#include <functional>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalTransaction {
public:
    virtual ~ILocalTransaction() = default;
    virtual void Run(const std::function<void()>& writes) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
