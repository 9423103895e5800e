#pragma once
// Document ids become one segment of a cloud path: an empty id, or one holding "/", would
// name another document or collection, so it is refused before anything is sent.
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Cloud::DocumentIds {

inline bool IsValid(const std::string& id) { return !id.empty() && id.find('/') == std::string::npos; }

// Raises ArgumentException naming what the id is for.
inline void Require(const std::string& id, const char* what = "Document id") {
    if (!IsValid(id)) throw Platform::ArgumentException(std::string(what) + " '" + id + "' is empty or contains '/'!");
}

}  // namespace Korvashane::Vesk::Core::Cloud::DocumentIds
