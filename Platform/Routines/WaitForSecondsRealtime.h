#pragma once
// Like WaitForSeconds, but measured on the real clock (Time::RealtimeSinceStartup), so the
// time scale does not affect it. Zero or less waits exactly one frame.
namespace Platform::Routines {

struct WaitForSecondsRealtime {
    double seconds = 0;
};

}  // namespace Platform::Routines
