#pragma once
// A property over a current-value source: it holds its initial value from the start and
// replays the current value to every subscriber. Every Set emits, also an equal value.
#include <memory>

#include "Engine/Scripts/Flow/DynamicProperty.h"
#include "Engine/Scripts/Flow/Generic/DataSource.h"

namespace Korvashane::Engine::Flow {

template <typename T>
class BehaviorProperty : public DynamicProperty<T> {
public:
    explicit BehaviorProperty(T value = T{}) : _source(std::move(value)) {}

    T Get() const override { return _source.GetValue(); }
    void Set(const T& value) override { _source.Accept(value); }
    std::shared_ptr<IDisposable> Subscribe(Receiver<T> receiver) override { return _source.Subscribe(std::move(receiver)); }

private:
    Generic::DataSource<T> _source;
};

}  // namespace Korvashane::Engine::Flow
