/*
 * Interface for starting a session, reading its number and asking whether it is the first.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Engine::Analytics {

// The application's session counter.
class ISession {
public:
    virtual ~ISession() = default;
    virtual void StartSession() = 0;
    virtual std::int32_t GetSession() = 0;
    virtual bool IsFirstSession() = 0;
};

}  // namespace Korvashane::Engine::Analytics
