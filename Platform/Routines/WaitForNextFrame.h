#pragma once
// Resumes in the Routines phase of the next frame (`co_yield nullptr` does the same).
namespace Platform::Routines {

struct WaitForNextFrame {};

}  // namespace Platform::Routines
