/*
 * Declares a task's states, Running being the only unfinished one.
 */
#pragma once
#include <string_view>

namespace Platform::Async {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

std::string_view ToString(TaskStatus status);

}  // namespace Platform::Async
