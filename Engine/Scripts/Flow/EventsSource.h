/*
 * Subscribe registers a receiver through a DataSubscription, and Accept pushes to the registered
 * receivers through the shared queued loop. Nested calls of Accept meet in the queue and the
 * running flag: the outermost one does the delivering.
 */
#pragma once
// A source without replay: a subscriber sees only what is accepted after it subscribed.
// Delivery, re-entrancy and failures work as in Generic::DataSource. EventsSource<> (void)
// is the payload-less form.
#include <cstdint>
#include <deque>
#include <memory>

#include "Engine/Scripts/Flow/Generic/DataSubscription.h"
#include "Engine/Scripts/Flow/Generic/QueuedDelivery.h"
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
        // The subscription's constructor adds the receiver. Its destructor does not remove it, so
        // dropping the handle without Dispose leaves the receiver registered.
        return std::make_shared<Generic::DataSubscription<T>>(*this, std::move(receiver));
    }

    ReceiverList<T>& Emitter() override { return _emitter; }

    void Accept(const T& data) override {
        // The empty callback is where DataSource stores its held value; with nothing stored, there
        // is nothing to replay.
        Generic::AcceptQueued(data, _dataQueue, _emitting, _emitter, [](const T&) {});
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

    void Accept() override { Generic::AcceptCounted(_dataQueue, _emitting, _emitter, [] {}); }

private:
    ReceiverList<void> _emitter;
    // Emissions still to deliver. A receiver calling Accept during the only pending delivery
    // raises it from 0 to 1, and the running loop makes one more round.
    std::uint32_t _dataQueue = 0;
    bool _emitting = false;
};

}  // namespace Korvashane::Engine::Flow
