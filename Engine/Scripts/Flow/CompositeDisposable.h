#pragma once
// A bag of subscription handles disposed together. Presenters fill it when a view attaches
// and Clear it when the view detaches, so they can attach again; Dispose ends the bag for good.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/IDisposable.h"

namespace Korvashane::Engine::Flow {

class CompositeDisposable : public IDisposable {
public:
    using Handle = std::shared_ptr<IDisposable>;

    CompositeDisposable() = default;
    // Every handle given here must be present.
    CompositeDisposable(std::initializer_list<Handle> disposables);
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Appends the present handles in order; on a disposed bag nothing is kept or disposed.
    void Add(std::initializer_list<Handle> disposables);
    void Add(const std::vector<Handle>& disposables);
    template <typename... Handles>
    void Add(const Handle& first, const Handles&... rest) {
        Add({first, Handle(rest)...});
    }

    // Disposes every held handle in insertion order, then empties the bag. A failing Dispose
    // stops it there: the later handles stay held.
    void Clear();
    void Dispose() override;

    bool IsDisposed() const { return _isDisposed; }
    std::size_t Length() const { return _disposables.size(); }

    std::vector<Handle>::const_iterator begin() const { return _disposables.begin(); }
    std::vector<Handle>::const_iterator end() const { return _disposables.end(); }

private:
    std::vector<Handle> _disposables;
    bool _isDisposed = false;
};

}  // namespace Korvashane::Engine::Flow
