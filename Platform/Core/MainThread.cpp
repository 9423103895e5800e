#include "Platform/Core/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    std::thread::id mainId = std::this_thread::get_id();
};

QueueState& Q() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThread::BindToCurrentThread() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.mainId = std::this_thread::get_id();
}

bool MainThread::IsCurrent() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.mainId == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> action) {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

std::size_t MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        auto& q = Q();
        std::lock_guard lock(q.mutex);
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("unknown exception in a main-thread action");
        }
    }
    return batch.size();
}

std::size_t MainThread::PendingCount() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThread::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.actions.clear();
}

}  // namespace Platform
