#pragma once
// Where a read takes its records from: Local reads the database only; Remote first copies
// the matching cloud documents into the database and then reads it.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class DataSource : std::int32_t { Local = 0, Remote = 1 };

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(DataSource value) {
    switch (value) {
        case DataSource::Local:
            return "Local";
        case DataSource::Remote:
            return "Remote";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
