#pragma once
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core {

// A reference to something that is not there (yet).
class UnassignedReferenceException : public Platform::Exception {
public:
    explicit UnassignedReferenceException(const std::string& message) : Platform::Exception(message) {}
};

}  // namespace Korvashane::Vesk::Core
