/*
 * Adds writing to a readable property; DynamicProperty builds Edit on Set.
 */
#pragma once
#include "Engine/Scripts/Flow/IProperty.h"

namespace Korvashane::Engine::Flow {

template <typename T>
class IMutableProperty : public IProperty<T> {
public:
    virtual void Set(const T& value) = 0;
};

}  // namespace Korvashane::Engine::Flow
