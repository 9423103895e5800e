/*
 * Keeps the stops under growing ids in one mutex-guarded map. Run takes them out one at a time and
 * calls each with the mutex released, while Remove, reached through the Connection from Add, waits
 * if its stop is the one being called.
 */
#include "Platform/Core/Shutdown.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

struct ShutdownState {
    std::mutex mutex;
    std::condition_variable stopped;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::pair<Shutdown::Stage, std::function<void()>>> stops;
    std::optional<std::uint64_t> running;  // the stop under way
    std::thread::id runner;
    bool ran = false;
};

// Never destroyed: owners disconnect from their destructors, after main has returned.
ShutdownState& State() {
    static ShutdownState* state = new ShutdownState();
    return *state;
}

void Remove(std::uint64_t id) {
    auto& s = State();
    // Run holds this mutex whenever it picks a stop or marks it finished, so a stop is seen here
    // as still in the map, under way or over. In the last two cases the erase finds nothing.
    std::unique_lock lock(s.mutex);
    // The owner must outlive its own stop; one stopping itself does not wait for itself.
    s.stopped.wait(lock, [&] { return s.running != id || s.runner == std::this_thread::get_id(); });
    s.stops.erase(id);
}

}  // namespace

Connection Shutdown::Add(Stage stage, std::function<void()> stop) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // After Run has begun, the stop is dropped and the caller gets a connection that reports
    // itself as not connected.
    if (s.ran) return {};
    const auto id = s.nextId++;
    s.stops.emplace(id, std::make_pair(stage, std::move(stop)));
    return Connection([id] { Remove(id); });
}

void Shutdown::Run() {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    if (s.ran) return;
    // Set before the first stop runs, so a stop that calls Run again returns at once, and so does
    // a second thread, without waiting for the first.
    s.ran = true;
    s.runner = std::this_thread::get_id();
    for (auto stage : {Stage::Callbacks, Stage::Writers}) {
        // Searched afresh each round, since stops may be disconnected while the mutex is free. Ids
        // ascend, so the last match is the newest: with 1 and 3 in Callbacks and 2 in Writers, the
        // order is 3, 1, 2.
        for (;;) {
            // The latest added of the stage that is still there.
            auto found = s.stops.end();
            for (auto it = s.stops.begin(); it != s.stops.end(); ++it)
                if (it->second.first == stage) found = it;
            if (found == s.stops.end()) break;
            const auto id = found->first;
            auto stop = std::move(found->second.second);
            s.stops.erase(found);
            // Set under the same lock as the erase, leaving no moment in which Remove could miss a
            // stop about to run.
            s.running = id;
            // A stop may join a thread that itself calls Add, HasRun or Disconnect; holding the
            // mutex here would deadlock them.
            lock.unlock();
            try {
                stop();
            } catch (const std::exception& e) {
                Log::Error(std::string("A thread did not stop cleanly: ") + e.what());
            }
            lock.lock();
            s.running.reset();
            s.stopped.notify_all();
        }
    }
}

bool Shutdown::HasRun() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.ran;
}

}  // namespace Platform
