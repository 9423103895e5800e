#pragma once
// A source without replay: a subscriber sees only what is accepted after it subscribed.
// Delivery, re-entrancy and failures work as in Generic::DataSource. EventsSource<> (void)
// is the payload-less form.
#include <cstdint>
#include <deque>
#include <memory>

#include "Engine/Scripts/Flow/Generic/DataSubscription.h"
#include "Engine/Scripts/Flow/ISource.h"
#include "Engine/Scripts/Flow/ISourceEmitter.h"

namespace Korvashane::Engine::Flow {

template <typename T = void>
class EventsSource : public ISource<T>, public ISourceEmitter<T> {
public:
    EventsSource() = default;
    EventsSource(const EventsSource&) = delete;
    EventsSource& operator=(const EventsSource&) = delete;

    std::shared_ptr<IDisposable> Subscribe(Receiver<T> receiver) override {
        return std::make_shared<Generic::DataSubscription<T>>(*this, std::move(receiver));
    }

    ReceiverList<T>& Emitter() override { return _emitter; }

    void Accept(const T& data) override {
        _dataQueue.push_back(data);
        if (_emitting) return;
        _emitting = true;
        try {
            while (!_dataQueue.empty()) {
                T value = std::move(_dataQueue.front());
                _dataQueue.pop_front();
                auto receivers = _emitter.Take();
                for (const auto& receiver : *receivers) receiver(value);
            }
        } catch (...) {
            _emitting = false;
            throw;
        }
        _emitting = false;
    }

private:
    ReceiverList<T> _emitter;
    std::deque<T> _dataQueue;
    bool _emitting = false;
};

template <>
class EventsSource<void> : public ISource<void>, public ISourceEmitter<void> {
public:
    EventsSource() = default;
    EventsSource(const EventsSource&) = delete;
    EventsSource& operator=(const EventsSource&) = delete;

    std::shared_ptr<IDisposable> Subscribe(Receiver<void> receiver) override {
        return std::make_shared<Generic::DataSubscription<void>>(*this, std::move(receiver));
    }

    ReceiverList<void>& Emitter() override { return _emitter; }

    void Accept() override {
        ++_dataQueue;
        if (_emitting) return;
        _emitting = true;
        try {
            while (_dataQueue != 0) {
                auto receivers = _emitter.Take();
                --_dataQueue;
                for (const auto& receiver : *receivers) receiver();
            }
        } catch (...) {
            _emitting = false;
            throw;
        }
        _emitting = false;
    }

private:
    ReceiverList<void> _emitter;
    std::uint32_t _dataQueue = 0;
    bool _emitting = false;
};

}  // namespace Korvashane::Engine::Flow
