#pragma once
// A value read as a type it does not hold.
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::UI {

class InvalidCastException : public Platform::Exception {
public:
    explicit InvalidCastException(const std::string& message = "Specified cast is not valid.")
        : Platform::Exception(message) {}
};

}  // namespace Korvashane::Engine::UI
