/*
 * Gives database failures a type of their own, so callers can catch them apart from other platform
 * exceptions.
 */
#pragma once
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Database {

class DatabaseException : public Platform::Exception {
public:
    explicit DatabaseException(const std::string& message) : Platform::Exception(message) {}
};

}  // namespace Korvashane::Vesk::Core::Database
