/*
 * Keeps each action both in the main-thread queue and in a waiting set, so that either a queue
 * drain or a loop reset can run it. Removing an item from the set under the lock is the claim to
 * run it, so it runs only once. Actions run with the lock released, so they can post more.
 */
#include "Platform/Async/MainThreadHandoff.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"

namespace Platform::Async::detail {
namespace {

struct Item {
    std::function<void()> action;
    // Position among the posts; the unordered map loses it, so RunPending sorts by it.
    std::uint64_t order = 0;
};

struct HandoffState {
    std::mutex mutex;
    std::uint64_t nextOrder = 0;
    // Keyed by address. The queued closure also owns its item, so the address can't be reused
    // while that closure may still call Take.
    std::unordered_map<Item*, std::shared_ptr<Item>> waiting;
    std::atomic<bool> hooked{false};
    Connection resetConnection;
};

HandoffState& H() {
    // Never destroyed: actions still waiting at exit stay reachable.
    static auto* state = new HandoffState();
    return *state;
}

// Exceptions stop here, so one failing action doesn't keep the rest of a batch from running.
void Run(Item& item) {
    try {
        item.action();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("unknown exception in a main-thread resumption");
    }
}

// Answers true for the one caller that takes the item out of the waiting set.
bool Take(Item* item) {
    auto& h = H();
    std::lock_guard lock(h.mutex);
    return h.waiting.erase(item) == 1;
}

}  // namespace

void MainThreadHandoff::Post(std::function<void()> action) {
    auto& h = H();
    auto item = std::make_shared<Item>();
    item->action = std::move(action);
    {
        std::lock_guard lock(h.mutex);
        item->order = h.nextOrder++;
        h.waiting.emplace(item.get(), item);
    }
    // Each resumption keeps its own place in the queue, in order with other posted work.
    MainThread::Post([item] {
        if (Take(item.get())) Run(*item);
    });
}

void MainThreadHandoff::HookReset() {
    auto& h = H();
    if (h.hooked.load(std::memory_order_acquire) || !MainThread::IsCurrent()) return;
    // Only the main thread gets past the check above, so a separate load and store can't connect
    // twice.
    h.hooked.store(true, std::memory_order_release);
    h.resetConnection = Loop::OnReset().Connect([] { RunPending(); });
}

void MainThreadHandoff::RunPending() {
    auto& h = H();
    std::vector<std::shared_ptr<Item>> batch;
    {
        std::lock_guard lock(h.mutex);
        for (auto& [ptr, item] : h.waiting) batch.push_back(item);
        // Closures still in the queue now fail Take and do nothing.
        h.waiting.clear();
    }
    std::sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    for (auto& item : batch) Run(*item);
}

}  // namespace Platform::Async::detail
