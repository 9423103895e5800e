#pragma once
// A handle whose Dispose releases what it holds; a second Dispose does nothing.

namespace Korvashane::Engine::Flow {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Korvashane::Engine::Flow
