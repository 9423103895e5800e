/*
 * Defines the exception thrown when the dispatcher is used while no behaviour instance exists.
 */
#pragma once
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core {

class MainThreadBehaviourMissingException : public Platform::Exception {
public:
    MainThreadBehaviourMissingException() : Platform::Exception("MainThreadBehaviour is missing!") {}
};

}  // namespace Korvashane::Vesk::Core
