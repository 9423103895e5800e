#pragma once
// Creates its object on the first request, under a lock, and hands out the same one
// afterwards. The flag, not the value, marks creation: a factory that answers an empty
// pointer is not asked again. A failing factory leaves it empty, so the next request
// tries again. Creation functions that provide other single instances take those locks
// in turn, following the dependency graph; a provider that asks itself again while
// creating is a wiring fault and fails instead of deadlocking.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/IFactory.h"
#include "Vesk/Vesk.Core/DI/IProvider.h"

namespace Korvashane::Vesk::Core {

template <typename T>
class SingleInstanceProvider final : public IProvider<T> {
public:
    explicit SingleInstanceProvider(std::shared_ptr<IFactory<T>> factory) : _factory(std::move(factory)) {
        if (!_factory) throw Platform::ArgumentNullException("factory");
    }

    T Provide() override {
        std::unique_lock lock(_mutex, std::defer_lock);
        if (_creator.load() == std::this_thread::get_id())
            throw Platform::InvalidOperationException("SingleInstanceProvider: recursive creation of its own instance");
        lock.lock();
        if (!_hasInstance) {
            _creator.store(std::this_thread::get_id());
            try {
                _instance = _factory->Create();
            } catch (...) {
                _creator.store(std::thread::id{});
                throw;
            }
            _creator.store(std::thread::id{});
            _hasInstance = true;
        }
        return _instance;
    }

private:
    std::shared_ptr<IFactory<T>> _factory;
    std::mutex _mutex;
    std::atomic<std::thread::id> _creator{};
    bool _hasInstance = false;
    T _instance{};
};

// The provider of one shared instance of T, made by `create` on the first request.
template <typename T>
std::shared_ptr<IProvider<std::shared_ptr<T>>> SingleInstance(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<SingleInstanceProvider<std::shared_ptr<T>>>(
        std::make_shared<Factory<std::shared_ptr<T>>>(std::move(create)));
}

}  // namespace Korvashane::Vesk::Core
