#pragma once
// The persistent host of the application object, on an object named "KV.ApplicationHandler"
// that survives every scene load. Its routines outlive every scene.
#include <memory>

#include "Engine/Scripts/IKvApplication.h"
#include "Platform/Core/Component.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/UI/ComponentRoutines.h"

namespace Korvashane::Engine {

class KvApplicationHandler : public Platform::Component {
public:
    static constexpr const char* ObjectName = "KV.ApplicationHandler";

    KvApplicationHandler() = default;
    KvApplicationHandler(const KvApplicationHandler&) = delete;

    static std::shared_ptr<KvApplicationHandler> Create(std::shared_ptr<IKvApplication> application);

    const std::shared_ptr<IKvApplication>& App() const { return _app; }

    Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine routine);
    void StopRoutine(const Platform::Routines::RoutineHandle& handle);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IKvApplication> _app;
    Platform::UI::ComponentRoutines _routines;
};

}  // namespace Korvashane::Engine
