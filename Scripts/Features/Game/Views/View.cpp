/*
 * Gives views their shared services: access to the application, one untyped data slot, and
 * routines tied to the view. Timed actions are built by ContinuesEnumerator() and started through
 * StartRoutine(), and the handle returned can later stop them.
 */
#include "Scripts/Features/Game/Views/View.h"

#include "Engine/Scripts/KvApplication.h"

namespace Korvashane::Tessaline::Features::Game {

std::shared_ptr<App::ITessalineApplication> View::App() const {
    // The cast gives null when there is no application instance or it is of another type, so
    // callers must check.
    return std::dynamic_pointer_cast<App::ITessalineApplication>(
        Korvashane::Engine::KvApplication::Instance());
}

void View::SetViewData(std::any viewData) {
    _viewData = std::move(viewData);
    _hasViewData = true;
}

void View::ClearViewData() {
    // Only the flag is cleared; the old value stays stored until the next SetViewData(), so the
    // flag decides whether the data counts.
    _hasViewData = false;
}

Platform::Routines::RoutineHandle View::StartContinuesAction(
    float duration, float delay, AnimationsUtils::ProgressCallback progressCallback,
    AnimationsUtils::CompleteCallback onComplete) {
    return StartRoutine(
        ContinuesEnumerator(duration, delay, std::move(progressCallback), std::move(onComplete)));
}

Platform::Routines::Routine View::ContinuesEnumerator(float duration, float delay,
                                                      AnimationsUtils::ProgressCallback progressCallback,
                                                      AnimationsUtils::CompleteCallback onComplete) {
    return AnimationsUtils::ContinuesEnumerator(duration, delay, std::move(progressCallback),
                                                std::move(onComplete));
}

Platform::Routines::RoutineHandle View::StartRoutine(Platform::Routines::Routine routine) {
    // The view is passed along as the routine's owner.
    return _routines.Start(*this, std::move(routine));
}

void View::StopRoutine(const Platform::Routines::RoutineHandle& handle) {
    _routines.Stop(handle);
}

void View::StopAllRoutines() {
    _routines.StopAll();
}

}  // namespace Korvashane::Tessaline::Features::Game
