/*
 * Unregisters a callback through a weak reference, so a state that is already gone needs no work.
 */
#include "Platform/Async/CancellationTokenRegistration.h"

#include "Platform/Async/CancellationState.h"

namespace Platform::Async {

void CancellationTokenRegistration::Dispose() {
    auto state = _state.lock();
    _state.reset();
    if (state && _id != 0) state->Unregister(_id);
    _id = 0;
}

}  // namespace Platform::Async
