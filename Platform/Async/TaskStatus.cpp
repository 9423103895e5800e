/*
 * Gives each task status its name as text; a value outside the enumeration leaves the switch and
 * reads "Unknown".
 */
#include "Platform/Async/TaskStatus.h"

namespace Platform::Async {

std::string_view ToString(TaskStatus status) {
    switch (status) {
        case TaskStatus::Running: return "Running";
        case TaskStatus::RanToCompletion: return "RanToCompletion";
        case TaskStatus::Faulted: return "Faulted";
        case TaskStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

}  // namespace Platform::Async
