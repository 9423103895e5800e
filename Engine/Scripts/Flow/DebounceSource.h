#pragma once
// Thins a fast series of values to at most one delivery per period (milliseconds, real time
// on the loop's clock). Each subscription keeps its own latest value and timer.
//  emitAsap true: the first value of a burst goes out at once (inside the upstream delivery),
//    then a period runs; if values came meanwhile, the latest goes out when it ends and
//    another period runs; a period without new values ends the run.
//  emitAsap false: the first value opens a window of one period; the latest value goes out
//    when it ends, repeating while values keep arriving.
// A new value never restarts a running period. A failing receiver ends that run (the failure
// is logged) and the subscriber stays usable for the next value.
#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Scripts/Flow/ISource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Task.h"

namespace Korvashane::Engine::Flow {

template <typename T>
class DebounceSource : public ISource<T> {
public:
    DebounceSource(std::shared_ptr<ISource<T>> original, std::int32_t period, bool emitAsap)
        : _original(std::move(original)), _period(period), _emitAsap(emitAsap) {}

    std::shared_ptr<IDisposable> Subscribe(Receiver<T> receiver) override {
        return std::make_shared<DebounceSubscriber>(*_original, _period, _emitAsap, std::move(receiver));
    }

private:
    class DebounceSubscriber final : public IDisposable {
    public:
        DebounceSubscriber(ISource<T>& upstream, std::int32_t period, bool emitAsap, Receiver<T> receiver)
            : _state(std::make_shared<State>()) {
            _state->period = period;
            _state->emitAsap = emitAsap;
            _state->receiver = std::move(receiver);
            std::weak_ptr<State> weak = _state;
            _upstream = upstream.Subscribe([weak](const T& value) {
                auto state = weak.lock();
                if (!state || !state->receiver) return;
                state->lastData = value;
                state->hasData = true;
                DebounceRoutine(state).Forget();
            });
        }

        // A running timer is not cancelled; when it ends nothing is delivered.
        void Dispose() override {
            if (_upstream) _upstream->Dispose();
            _state->receiver = nullptr;
        }

    private:
        struct State {
            std::int32_t period = 0;
            bool emitAsap = true;
            Receiver<T> receiver;
            std::optional<T> lastData;
            bool debounceTask = false;  // a timer of a run is pending
            bool hasData = false;
        };

        struct RunGuard {
            State& state;
            ~RunGuard() { state.debounceTask = false; }
        };

        static Platform::Async::Task<> DebounceRoutine(std::shared_ptr<State> state) {
            if (state->debounceTask) co_return;
            state->debounceTask = true;
            RunGuard guard{*state};
            const double seconds = state->period / 1000.0;
            while (state->hasData && state->receiver) {
                if (!state->emitAsap) co_await Platform::Async::Delay(seconds);
                if (state->receiver && state->hasData) {
                    state->hasData = false;
                    T value = *state->lastData;
                    // Held for the call: the receiver may dispose its own subscription.
                    auto receiver = state->receiver;
                    receiver(value);
                }
                if (state->emitAsap) co_await Platform::Async::Delay(seconds);
            }
        }

        std::shared_ptr<State> _state;
        std::shared_ptr<IDisposable> _upstream;
    };

    std::shared_ptr<ISource<T>> _original;
    std::int32_t _period;
    bool _emitAsap;
};

}  // namespace Korvashane::Engine::Flow
