#pragma once
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Users {

// Something the object needs was never handed to it.
class MissingReferenceException : public Platform::Exception {
public:
    explicit MissingReferenceException(const std::string& message) : Platform::Exception(message) {}
};

}  // namespace Korvashane::Vesk::Data::Users
