#pragma once

namespace Korvashane::Engine {

// The game's application object: created once, hosted for the whole run.
class IKvApplication {
public:
    virtual ~IKvApplication() = default;
    // Once, right after the host exists (KvApplication::Instance already answers this object).
    virtual void OnCreate() = 0;
    // Once, when the host object is destroyed.
    virtual void OnDestroy() = 0;
};

}  // namespace Korvashane::Engine
