#pragma once
// The pours into one target bottle: one pouring-out job per source (fly over, tilt, pour, fly
// back), one pour-in routine for the target at a time, and completion once every source is
// back and the target has settled. A plain object: its routines run on its handler.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Scripts/Features/Game/Model/PourWaterResult.h"
#include "Scripts/Features/Game/Views/BottleView.h"

namespace Korvashane::Tessaline::Features::Game {

enum class WaterPouringAnimationState : std::int32_t { None = 0, Running = 1, Completed = 2 };

std::string ToString(WaterPouringAnimationState state);

class PourWaterAnimation : public std::enable_shared_from_this<PourWaterAnimation> {
public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnPourWaterAnimationStart(PourWaterAnimation& waterAnimation) = 0;
        virtual void OnPourWaterAnimationComplete(PourWaterAnimation& waterAnimation) = 0;
        virtual Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine routine) = 0;
        virtual void StopRoutine(const Platform::Routines::RoutineHandle& routine) = 0;
    };

    // The handler must outlive the animation's routines (the board stops them when it clears).
    PourWaterAnimation(std::int32_t animationOrder, IHandler* handler);

    std::int32_t AnimationOrder() const { return _animationOrder; }
    std::int32_t GetPouringInBottleId() const;
    std::vector<std::int32_t> GetPouringOutBottlesIds() const;
    WaterPouringAnimationState GetState() const { return _state; }

    void Execute(const std::shared_ptr<BottleView>& pouringInBottleView,
                 const std::shared_ptr<BottleView>& pouringOutBottleView,
                 const PourWaterResult& pourWaterResult);
    void AddPouringOutBottle(const std::shared_ptr<BottleView>& pouringOutBottleView,
                             const PourWaterResult& pourWaterResult);
    void Complete();
    void Cancel();

    // The direction of a pour: +1 pours towards smaller x, -1 towards larger x. `targetX` and
    // `sourceX` are measured from the screen's centre in tenths of the screen's height.
    static int PouringDirection(float targetX, float sourceX);

private:
    void StartPouringOutJob(const std::shared_ptr<BottleView>& source, const PourWaterResult& result);
    Platform::Routines::Routine PouringOutJob(std::shared_ptr<PourWaterAnimation> self,
                                              std::shared_ptr<BottleView> source, PourWaterResult result);
    Platform::Routines::Routine PouringIn(std::shared_ptr<PourWaterAnimation> self, PourWaterResult result,
                                          float duration);
    void FinishSource(BottleView& source);
    void FinishTarget();

    std::int32_t _animationOrder;
    IHandler* _handler;
    std::vector<Platform::Routines::RoutineHandle> _routines;
    std::vector<std::shared_ptr<BottleView>> _pouringOutBottlesViews;
    WaterPouringAnimationState _state = WaterPouringAnimationState::None;
    Platform::Routines::RoutineHandle _pouringInRoutine;
    std::shared_ptr<BottleView> _pouringInBottleView;
};

}  // namespace Korvashane::Tessaline::Features::Game
