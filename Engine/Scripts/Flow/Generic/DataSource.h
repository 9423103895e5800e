#pragma once
// A current-value source: it keeps the last value it delivered and hands it at once to every
// new subscriber. DataSource<> (void) keeps only the fact that it has fired.
//
// Delivery: Accept queues the value; unless a delivery is already running further up the
// stack, values leave the queue in order, each stored as the held value and then given to a
// snapshot of the receivers taken at that moment. So a value accepted by a receiver reaches
// every receiver after the current one has, a receiver removed during a delivery still gets
// the current value when it stands later in the snapshot, and the replay in Subscribe
// bypasses the queue.
//
// A receiver that throws ends that delivery: the error reaches the caller of the Accept that
// ran the loop, the source stays usable, and values still queued go out with the next Accept.
// Main thread only, except adding and removing receivers.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "Engine/Scripts/Flow/Generic/DataSubscription.h"
#include "Engine/Scripts/Flow/Generic/QueuedDelivery.h"
#include "Engine/Scripts/Flow/ISource.h"
#include "Engine/Scripts/Flow/ISourceEmitter.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Flow::Generic {

template <typename T = void>
class DataSource : public ISource<T>, public ISourceEmitter<T> {
public:
    DataSource() = default;
    explicit DataSource(T defaultValue) : _lastData(std::move(defaultValue)) {}
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    std::shared_ptr<IDisposable> Subscribe(Receiver<T> receiver) override {
        auto subscription = std::make_shared<DataSubscription<T>>(*this, receiver);
        if (_lastData && receiver) {
            T held = *_lastData;
            receiver(held);
        }
        return subscription;
    }

    ReceiverList<T>& Emitter() override { return _emitter; }

    void Accept(const T& data) override {
        AcceptQueued(data, _dataQueue, _emitting, _emitter, [this](const T& value) { _lastData = value; });
    }

    // Forgets the held value without notifying anyone.
    void Clear() { _lastData.reset(); }
    bool HasValue() const { return _lastData.has_value(); }
    const T& GetValue() const {
        if (!_lastData) throw Platform::InvalidOperationException("no value");
        return *_lastData;
    }
    T GetValueOrDefault(T defaultValue = T{}) const { return _lastData ? *_lastData : std::move(defaultValue); }

private:
    ReceiverList<T> _emitter;
    std::optional<T> _lastData;
    std::deque<T> _dataQueue;
    bool _emitting = false;
};

template <>
class DataSource<void> : public ISource<void>, public ISourceEmitter<void> {
public:
    DataSource() = default;
    explicit DataSource(bool hasData) : _hasData(hasData) {}
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    std::shared_ptr<IDisposable> Subscribe(Receiver<void> receiver) override {
        auto subscription = std::make_shared<DataSubscription<void>>(*this, receiver);
        if (_hasData && receiver) receiver();
        return subscription;
    }

    ReceiverList<void>& Emitter() override { return _emitter; }

    void Accept() override {
        AcceptCounted(_dataQueue, _emitting, _emitter, [this] { _hasData = true; });
    }

    void Clear() { _hasData = false; }
    bool HasValue() const { return _hasData; }

private:
    ReceiverList<void> _emitter;
    bool _hasData = false;
    std::uint32_t _dataQueue = 0;
    bool _emitting = false;
};

}  // namespace Korvashane::Engine::Flow::Generic
