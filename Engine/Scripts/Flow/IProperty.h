/*
 * Adds reading the current value to a source.
 */
#pragma once
#include "Engine/Scripts/Flow/ISource.h"

namespace Korvashane::Engine::Flow {

// Virtual base: classes reaching ISource<T> through several virtual paths share one.
template <typename T>
class IProperty : public virtual ISource<T> {
public:
    virtual T Get() const = 0;
};

}  // namespace Korvashane::Engine::Flow
