#include "Engine/Scripts/Flow/CompositeDisposable.h"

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
    for (const auto& handle : _disposables) handle->Dispose();
    _disposables.clear();
}

void CompositeDisposable::Dispose() {
    if (_isDisposed) return;
    Clear();
    _isDisposed = true;
}

}  // namespace Korvashane::Engine::Flow
