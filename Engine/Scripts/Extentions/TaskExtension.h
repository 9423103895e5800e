#pragma once
// Reading tasks without waiting.
#include "Platform/Async/Task.h"

namespace Korvashane::Engine::Extentions {

class TaskExtension {
public:
    template <typename T>
    static bool IsCompletedSuccessfully(const Platform::Async::Task<T>& task) {
        return task.IsCompletedSuccessfully();
    }
    // The result of a task that completed successfully, otherwise the default.
    template <typename T>
    static T GetResult(const Platform::Async::Task<T>& task, T defaultValue = T{}) {
        return task.IsCompletedSuccessfully() ? task.Result() : defaultValue;
    }
};

}  // namespace Korvashane::Engine::Extentions
