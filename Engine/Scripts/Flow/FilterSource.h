#pragma once
// Passes on only the values for which the predicate holds. Each subscription has its own
// upstream subscription; a replaying upstream delivers its held value through the predicate
// before Subscribe returns. An absent predicate drops every value.
#include <memory>

#include "Engine/Scripts/Flow/FilterFunction.h"
#include "Engine/Scripts/Flow/ISource.h"

namespace Korvashane::Engine::Flow {

template <typename T>
class FilterSource : public ISource<T> {
public:
    FilterSource(std::shared_ptr<ISource<T>> original, FilterFunction<T> filterFunc)
        : _original(std::move(original)), _filterFunc(std::move(filterFunc)) {}

    std::shared_ptr<IDisposable> Subscribe(Receiver<T> receiver) override {
        return std::make_shared<FilterSubscriber>(*_original, _filterFunc, std::move(receiver));
    }

private:
    class FilterSubscriber final : public IDisposable {
    public:
        FilterSubscriber(ISource<T>& upstream, FilterFunction<T> filterFunc, Receiver<T> receiver)
            : _state(std::make_shared<State>(State{std::move(filterFunc), std::move(receiver)})) {
            std::weak_ptr<State> weak = _state;
            _upstream = upstream.Subscribe([weak](const T& value) {
                auto state = weak.lock();
                if (!state || !state->receiver || !state->filterFunc || !state->filterFunc(value)) return;
                // Held for the call: the receiver may dispose its own subscription.
                auto receiver = state->receiver;
                if (receiver) receiver(value);
            });
        }

        void Dispose() override {
            if (_upstream) _upstream->Dispose();
            _state->receiver = nullptr;
        }

    private:
        struct State {
            FilterFunction<T> filterFunc;
            Receiver<T> receiver;
        };
        std::shared_ptr<State> _state;
        std::shared_ptr<IDisposable> _upstream;
    };

    std::shared_ptr<ISource<T>> _original;
    FilterFunction<T> _filterFunc;
};

}  // namespace Korvashane::Engine::Flow
