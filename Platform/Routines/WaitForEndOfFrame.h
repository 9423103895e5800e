#pragma once
// Resumes in the EndOfFrame phase: of this frame when yielded before that phase, else of the
// next frame.
namespace Platform::Routines {

struct WaitForEndOfFrame {};

}  // namespace Platform::Routines
