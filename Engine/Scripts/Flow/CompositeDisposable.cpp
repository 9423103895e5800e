/*
 * Holds subscription handles and disposes them together. Clear does the disposing and leaves the
 * bag usable; Dispose runs Clear once and then closes the bag, after which Add and Clear do
 * nothing.
 */
#include "Engine/Scripts/Flow/CompositeDisposable.h"

#include <algorithm>
#include <cstddef>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Flow {

CompositeDisposable::CompositeDisposable(std::initializer_list<Handle> disposables) {
    for (const auto& handle : disposables) {
        if (!handle) throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'disposables')");
        _disposables.push_back(handle);
    }
}

void CompositeDisposable::Add(std::initializer_list<Handle> disposables) {
    if (_isDisposed) return;
    for (const auto& handle : disposables)
        if (handle) _disposables.push_back(handle);
}

void CompositeDisposable::Add(const std::vector<Handle>& disposables) {
    if (_isDisposed) return;
    for (const auto& handle : disposables)
        if (handle) _disposables.push_back(handle);
}

void CompositeDisposable::Clear() {
    if (_isDisposed) return;
    // A handle's Dispose may add to this bag; walk a copy and keep what was added meanwhile.
    const auto held = _disposables;
    for (const auto& handle : held) handle->Dispose();
    // Additions land behind the copied handles, so erasing from the front keeps them: with 3 held
    // and 1 added, the fourth stays. The minimum covers a handle that cleared this bag itself and
    // left fewer.
    const auto disposed = std::min(held.size(), _disposables.size());
    _disposables.erase(_disposables.begin(), _disposables.begin() + static_cast<std::ptrdiff_t>(disposed));
}

void CompositeDisposable::Dispose() {
    if (_isDisposed) return;
    Clear();
    // Set last, because Clear returns at once on a disposed bag.
    _isDisposed = true;
}

}  // namespace Korvashane::Engine::Flow
