#pragma once
// The delivery loop of the pushing sources. A value accepted while a delivery is running
// further up the stack only joins the queue, so the running loop hands it out after the
// current one and receivers see values in the order they were accepted. Each value goes to
// the snapshot of receivers taken when it leaves the queue. A receiver that throws ends the
// loop: the error reaches the caller, the source stays usable, and what is still queued goes
// out with the next Accept.
#include <cstdint>
#include <deque>

#include "Engine/Scripts/Flow/ReceiverList.h"

namespace Korvashane::Engine::Flow::Generic {

namespace QueuedDeliveryDetail {
// Clears the running flag however the loop ends.
struct EmittingScope {
    bool& emitting;
    explicit EmittingScope(bool& flag) : emitting(flag) { emitting = true; }
    ~EmittingScope() { emitting = false; }
    EmittingScope(const EmittingScope&) = delete;
    EmittingScope& operator=(const EmittingScope&) = delete;
};
}  // namespace QueuedDeliveryDetail

// `onTake(value)` runs for each value as it leaves the queue, before its receivers.
template <typename T, typename OnTake>
void AcceptQueued(const T& data, std::deque<T>& dataQueue, bool& emitting, const ReceiverList<T>& emitter,
                  OnTake&& onTake) {
    dataQueue.push_back(data);
    if (emitting) return;
    QueuedDeliveryDetail::EmittingScope scope(emitting);
    while (!dataQueue.empty()) {
        T value = std::move(dataQueue.front());
        dataQueue.pop_front();
        auto receivers = emitter.Take();
        onTake(value);
        for (const auto& receiver : *receivers) receiver(value);
    }
}

// The payload-less form counts pending emissions in place of a queue.
template <typename OnTake>
void AcceptCounted(std::uint32_t& dataQueue, bool& emitting, const ReceiverList<void>& emitter, OnTake&& onTake) {
    ++dataQueue;
    if (emitting) return;
    QueuedDeliveryDetail::EmittingScope scope(emitting);
    while (dataQueue != 0) {
        auto receivers = emitter.Take();
        --dataQueue;
        onTake();
        for (const auto& receiver : *receivers) receiver();
    }
}

}  // namespace Korvashane::Engine::Flow::Generic
