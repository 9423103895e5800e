#pragma once
// Waits for scaled game time (the sum of Time::DeltaTime from the next frame on): resumes in
// the Routines phase of the first later frame where that sum reaches `seconds`. Zero or less
// waits exactly one frame. A time scale of 0 holds it.
namespace Platform::Routines {

struct WaitForSeconds {
    double seconds = 0;
};

}  // namespace Platform::Routines
