#pragma once
// A wait a routine can yield that decides for itself when it is over. When yielded it is
// asked at once, in the same frame (so it can start its work there), then once per frame in
// the Routines phase; the routine resumes in the first frame whose answer is false (at once
// when the first answer is false). Held by shared_ptr for the whole wait.
namespace Platform::Routines {

class IWaitInstruction {
public:
    virtual ~IWaitInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

}  // namespace Platform::Routines
