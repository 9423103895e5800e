#pragma once
#include <optional>
#include <string>

#include "Vesk/SQLite/SQLiteValue.h"

namespace Korvashane::Vesk::SQLite {

// A value for one parameter: by name when it has one, else at the next position.
struct Binding {
    std::optional<std::string> Name;
    SQLiteValue Value;
};

}  // namespace Korvashane::Vesk::SQLite
