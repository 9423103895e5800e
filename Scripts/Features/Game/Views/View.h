#pragma once
// The base component of every game view: an optional piece of data a screen attaches to it,
// the application accessor, and routines hosted on the view (they stop with it).
#include <any>
#include <memory>

#include "Engine/Scripts/UI/InvalidCastException.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Signal.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/UI/ComponentRoutines.h"
#include "Scripts/App/ITessalineApplication.h"
#include "Scripts/Features/Game/Views/AnimationsUtils.h"

namespace Korvashane::Tessaline::Features::Game {

// A routine handle kept by a component. Copies of a component start with none: the routine
// belongs to the running original.
struct RoutineSlot {
    Platform::Routines::RoutineHandle handle;
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) {}
    RoutineSlot& operator=(const RoutineSlot&) { return *this; }
    RoutineSlot& operator=(Platform::Routines::RoutineHandle h) {
        handle = std::move(h);
        return *this;
    }
    bool IsRunning() const { return handle.IsRunning(); }
    void Stop() {
        handle.Stop();
        handle = {};
    }
};

// A connection kept by a component; copies start unconnected.
struct ConnectionSlot {
    Platform::ScopedConnection connection;
    ConnectionSlot() = default;
    ConnectionSlot(const ConnectionSlot&) {}
    ConnectionSlot& operator=(const ConnectionSlot&) { return *this; }
    ConnectionSlot& operator=(Platform::Connection c) {
        connection = Platform::ScopedConnection(std::move(c));
        return *this;
    }
    void Disconnect() { connection.Disconnect(); }
};

class View : public Platform::Component {
public:
    View() = default;
    // A copy starts without data and without routines: both belong to the running original.
    View(const View& other) : Platform::Component(other), _routines(other._routines) {}

    // The application object as the game's one, or none when it is another kind.
    std::shared_ptr<App::ITessalineApplication> App() const;

    void SetViewData(std::any viewData);
    void ClearViewData();
    // The data as T when present (another type fails with InvalidCastException), else the default.
    template <typename T>
    T GetViewData(T defaultValue) const {
        if (!_hasViewData)
            return defaultValue;
        if (const auto* value = std::any_cast<T>(&_viewData))
            return *value;
        throw Korvashane::Engine::UI::InvalidCastException();
    }

    Platform::Routines::RoutineHandle StartContinuesAction(float duration, float delay,
                                                           AnimationsUtils::ProgressCallback progressCallback,
                                                           AnimationsUtils::CompleteCallback onComplete = {});
    Platform::Routines::Routine ContinuesEnumerator(float duration, float delay,
                                                    AnimationsUtils::ProgressCallback progressCallback,
                                                    AnimationsUtils::CompleteCallback onComplete = {});

    // Routines owned by this view: they stop when it is disabled or destroyed.
    Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine routine);
    void StopRoutine(const Platform::Routines::RoutineHandle& handle);
    void StopAllRoutines();

private:
    bool _hasViewData = false;
    std::any _viewData;
    Platform::UI::ComponentRoutines _routines;
};

}  // namespace Korvashane::Tessaline::Features::Game
