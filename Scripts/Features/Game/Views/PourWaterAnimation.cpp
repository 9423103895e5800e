/*
 * Plays the pours into one target as cooperating routines. Execute() takes the animation from None
 * to Running with its first source, and AddPouringOutBottle() lets more sources join while it
 * runs. Each source has its own job, which flies it over, starts or restarts the target's single
 * filling routine, pours, returns and then leaves the source list. The filling routine waits for
 * that list to empty before it completes the animation. Steps run under a guard, so a failure
 * still leads to the clean-up and the completion call.
 */
#include "Scripts/Features/Game/Views/PourWaterAnimation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Quaternion.h"
#include "Platform/Core/Screen.h"
#include "Scripts/Features/Game/Views/AnimationsUtils.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Korvashane::Engine::Extentions::MiscExtentions;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Mathf::Clamp01;

constexpr float PrepareDuration = 0.3f;
constexpr float ReturnDuration = 0.3f;
constexpr float ReturnDelay = 0.1f;
// The target rises slightly longer than the source pours: for a pour of 1.0 the rise takes 1.1.
constexpr float RiseExtra = 0.1f;
constexpr float SettleDuration = 0.2f;
constexpr float SettleWaveSize = 0.5f;
constexpr float PeakWaveSize = 2.0f;
// Sources are drawn at the animation order plus their index plus one, so with order 10 the first
// is at 11, above the target at 2.
constexpr int PouringInSortingOrder = 2;

// Does not clamp t: L(2, 4, 1.5) gives 5, so callers pass a value already held to 0..1.
float L(float a, float b, float t) {
    return a + (b - a) * t;
}

Quaternion AboutZ(float degrees) {
    return Quaternion::Euler(0, 0, degrees);
}

// A world x as the pour direction reads it: from the screen's centre, in tenths of its height.
float CentredX(float worldX) {
    // The floor of 1 avoids dividing by zero when the screen reports no height. On a 1080 by 1920
    // screen the unit is 192, so x = 732 becomes (732 - 540) / 192 = 1.
    const float unit = static_cast<float>(std::max(1, Platform::Screen::Height())) / 10.0f;
    return (worldX - static_cast<float>(Platform::Screen::Width()) / 2.0f) / unit;
}

// Runs one step of an animation; a failure is logged and marks the animation's routine as
// failed, so it skips to its clean-up instead of leaving the board waiting forever.
class StepGuard {
public:
    template <typename F>
    void Run(F&& step) {
        // After the first failure each later step is skipped, so steps may rely on what earlier
        // ones set up.
        if (_failed)
            return;
        try {
            step();
        } catch (const std::exception& error) {
            Platform::Log::Exception(error);
            _failed = true;
        } catch (...) {
            Platform::Log::Error("Pour animation step failed");
            _failed = true;
        }
    }
    template <typename F>
    AnimationsUtils::ProgressCallback Progress(F step) {
        // The callback holds a pointer to this guard, so the guard must outlive the animation
        // step; the jobs keep theirs in the coroutine frame.
        return [this, step](float p) { Run([&] { step(p); }); };
    }
    bool Failed() const { return _failed; }

private:
    bool _failed = false;
};

// The stream stops; a layer poured out whole leaves the bottle and uncovers the one below.
void EndPouring(BottleView& source, BottleWaterHandler& water, const PourWaterResult& result, int direction) {
    water.SetWaterWaving(false);
    source.SetPouringWaterVisible(false, direction);
    const auto& from = result.FromBottle();
    // FromBottle() is read as the source after the pour. If 1 of 2 units leaves, the same layer is
    // still on top and stays; if both leave, the top id differs or the bottle is empty, and the
    // layer's view is removed.
    const bool keepsLayer = !from.IsEmpty() && from.GetTopWater().Id() == result.PourOutWaterId();
    if (keepsLayer)
        return;
    water.RemoveWater();
    if (!from.IsEmpty())
        if (auto uncovered = source.FindWaterView(from.GetTopWater().Id()))
            uncovered->SetHidden(false, true);
}

// Puts a source back at rest at once, so a failed pour leaves nothing tilted or lifted.
void PutAtRest(BottleView& source, int direction) {
    // A std::exception here is logged and skips the remaining resets, but the job still goes on to
    // FinishSource().
    try {
        source.SetPouringWaterVisible(false, direction);
        source.HoldPosition();
        source.SetBottleRotation(Quaternion::Identity());
        source.SetMoveProgress(0, true);
        source.SetHiddenIndicatorEnabled(true);
        source.ResetPosition();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
}

}  // namespace

std::string ToString(WaterPouringAnimationState state) {
    switch (state) {
        case WaterPouringAnimationState::None:
            return "None";
        case WaterPouringAnimationState::Running:
            return "Running";
        case WaterPouringAnimationState::Completed:
            return "Completed";
    }
    // A value outside the enum is printed as its number.
    return std::to_string(static_cast<std::int32_t>(state));
}

PourWaterAnimation::PourWaterAnimation(std::int32_t animationOrder, IHandler* handler)
    : _animationOrder(animationOrder), _handler(handler) {}

// Gives 0 until Execute() has set the target.
std::int32_t PourWaterAnimation::GetPouringInBottleId() const {
    return _pouringInBottleView ? _pouringInBottleView->GetBottleId() : 0;
}

// Lists only the sources still pouring or returning, in the order they joined; finished ones have
// been erased.
std::vector<std::int32_t> PourWaterAnimation::GetPouringOutBottlesIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& view : _pouringOutBottlesViews)
        ids.push_back(view->GetBottleId());
    return ids;
}

int PourWaterAnimation::PouringDirection(float targetX, float sourceX) {
    // A target off centre is compared with the centre: x = -3 gives 1 and x = 3 gives -1. A target
    // within 0.1 of the centre is compared with its source instead, so target 0.05 gives 1 for a
    // source at 2 and -1 for a source at -2.
    const float reference = std::fabs(targetX) < 0.1f ? sourceX : 0.0f;
    return targetX < reference ? 1 : -1;
}

void PourWaterAnimation::Execute(const std::shared_ptr<BottleView>& pouringInBottleView,
                                 const std::shared_ptr<BottleView>& pouringOutBottleView,
                                 const PourWaterResult& pourWaterResult) {
    // An animation is used once: neither a running nor a completed one can be executed again.
    if (_state != WaterPouringAnimationState::None)
        throw Platform::InvalidOperationException("Can not execute from state " + ToString(_state));
    // Checked before anything is stored, so a refused call leaves the state at None.
    if (!pouringInBottleView || !pouringOutBottleView)
        throw Platform::ArgumentNullException("bottleView");
    _pouringInBottleView = pouringInBottleView;
    _pouringInBottleView->SetBottlePouringState(BottleViewState::PouringIn);
    _pouringOutBottlesViews.push_back(pouringOutBottleView);
    pouringOutBottleView->SetBottlePouringState(BottleViewState::PouringOut);
    StartPouringOutJob(pouringOutBottleView, pourWaterResult);
    // The job may already have run up to its first wait by now. It must not complete the animation
    // in that time, or this line would turn Completed back into Running.
    _state = WaterPouringAnimationState::Running;
    if (_handler)
        _handler->OnPourWaterAnimationStart(*this);
}

void PourWaterAnimation::AddPouringOutBottle(const std::shared_ptr<BottleView>& pouringOutBottleView,
                                             const PourWaterResult& pourWaterResult) {
    if (_state != WaterPouringAnimationState::Running)
        throw Platform::InvalidOperationException("Animation is not running!");
    if (!pouringOutBottleView)
        throw Platform::ArgumentNullException("pouringOutBottleView");
    // The source has to be in the list before its job starts, because the job takes its sorting
    // order from its index there.
    _pouringOutBottlesViews.push_back(pouringOutBottleView);
    pouringOutBottleView->SetBottlePouringState(BottleViewState::PouringOut);
    StartPouringOutJob(pouringOutBottleView, pourWaterResult);
}

void PourWaterAnimation::Complete() {
    if (_state == WaterPouringAnimationState::Completed)
        return;
    // Set before the handler is called, so a nested Complete() returns at once and the handler is
    // told only once.
    _state = WaterPouringAnimationState::Completed;
    if (_handler)
        _handler->OnPourWaterAnimationComplete(*this);
}

void PourWaterAnimation::Cancel() {
    for (const auto& routine : _routines)
        if (_handler)
            _handler->StopRoutine(routine);
    _routines.clear();
    // Going through Complete() means that cancelling an animation that has already ended sends no
    // second notice.
    Complete();
}

void PourWaterAnimation::StartPouringOutJob(const std::shared_ptr<BottleView>& source,
                                            const PourWaterResult& result) {
    if (!_handler)
        return;
    // The job gets a shared pointer to the animation, which stays alive while the routine exists
    // even if the board drops it from its list. This throws std::bad_weak_ptr if no shared_ptr
    // owns the animation.
    _routines.push_back(_handler->StartRoutine(PouringOutJob(shared_from_this(), source, result)));
}

// The state change reaches the game screen's listener, which may fail; the source still leaves
// the list, or the target would wait for it forever.
void PourWaterAnimation::FinishSource(BottleView& source) {
    try {
        source.SetSortingOrder(0);
        source.SetBottlePouringState(BottleViewState::None);
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
    auto it = std::find_if(_pouringOutBottlesViews.begin(), _pouringOutBottlesViews.end(),
                           [&](const auto& view) { return view.get() == &source; });
    // Erasing the last source is what releases the filling routine from its wait.
    if (it != _pouringOutBottlesViews.end())
        _pouringOutBottlesViews.erase(it);
}

// Completes even when the last state change fails, so the board never waits on this animation.
void PourWaterAnimation::FinishTarget() {
    try {
        if (_pouringInBottleView) {
            _pouringInBottleView->SetSortingOrder(0);
            _pouringInBottleView->SetBottlePouringState(BottleViewState::None);
        }
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
    Complete();
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Platform::Routines::Routine PourWaterAnimation::PouringOutJob(std::shared_ptr<PourWaterAnimation> self,
                                                              std::shared_ptr<BottleView> source,
                                                              PourWaterResult result) {
    auto target = _pouringInBottleView;
    StepGuard guard;
    int direction = 1;
    // Stays empty if the set-up fails; the steps that dereference it are then skipped by the
    // guard.
    std::optional<BottleWaterHandler> water;
    float duration = 0;

    // Set-up, in the frame the source joins.
    guard.Run([&] {
        // The target is put back first, since the direction and the flight's goal are both read
        // from its position.
        target->ResetPosition();
        source->HoldPosition();
        direction = PouringDirection(CentredX(target->GetTransform().Position().x),
                                     CentredX(source->GetTransform().Position().x));
        water.emplace(source->GetWaterHandler(result.PourOutWaterId()));
        duration = source->GetPouringDuration(static_cast<float>(result.PourWaterVolume()));
        // With animation order 10, a source at index 0 gets 11 and one at index 1 gets 12, so
        // sources that pour together do not share a layer.
        const auto index = std::find(_pouringOutBottlesViews.begin(), _pouringOutBottlesViews.end(), source) -
                           _pouringOutBottlesViews.begin();
        source->SetSortingOrder(_animationOrder + static_cast<int>(index) + 1);
    });

    // Prepare: fly over the target while tilting to the first angle.
    Quaternion startRotation;
    Vector3 startPosition;
    Quaternion firstAngle;
    guard.Run([&] {
        // The pivot is set before the start rotation and position are read, so the flight begins
        // from values that go with that pivot.
        source->SetPouringOutPivotPosition(direction);
        startRotation = source->BottleRotation();
        startPosition = source->BottlePosition();
        firstAngle = AboutZ(source->GetPouringAngle(direction, source->GetBottleFill()));
        source->SetHiddenIndicatorEnabled(false);
    });
    if (!guard.Failed()) {
        auto step0 = AnimationsUtils::ContinuesEnumerator(PrepareDuration, 0, guard.Progress([&](float p) {
            const float e = MiscExtentions::InterpolateAccelerateDeccelerate(p);
            source->SetBottleRotation(Quaternion::Lerp(startRotation, firstAngle, e));
            // Worked out anew on each tick, so the source follows a target that moves. The offset
            // is scaled with the source: an offset of 100 at scale 0.5 moves it 50.
            const Vector3 over =
                target->BottlePosition() + source->PouringOutOffset() * source->GetTransform().LossyScale().x;
            source->SetBottlePosition(startPosition + (over - startPosition) * Clamp01(e));
            source->SetMoveProgress(e, true);
        }));
        co_yield std::move(step0);
    }

    // Pour: the target starts (or restarts) filling while the source's layer shrinks.
    float startVolume = 0, endVolume = 0;
    Quaternion lastAngle;
    guard.Run([&] {
        // Only one routine may fill the target at a time. When a second source arrives during a
        // fill, the earlier routine is stopped and the new one carries on from the volume and wave
        // reached so far.
        if (_pouringInRoutine.IsRunning())
            _handler->StopRoutine(_pouringInRoutine);
        _pouringInRoutine = _handler->StartRoutine(PouringIn(self, result, duration));
        startVolume = water->WaterVolume();
        // A layer of 3 pouring 2 shrinks to 1; the floor keeps rounding or a larger pour from
        // giving a negative volume.
        endVolume = std::max(0.0f, startVolume - static_cast<float>(result.PourWaterVolume()));
        // The first angle came from the source's fill before the pour and this one comes from its
        // fill afterwards, so the tilt follows the falling water.
        lastAngle = AboutZ(source->GetPouringAngle(direction, result.FromBottle().GetFill()));
        startRotation = source->BottleRotation();
        water->SetWaterWaving(true);
        source->SetPouringWaterVisible(true, direction);
        // Measured once, now that the flight has put the source over the target.
        source->SetPouringWaterLength((target->BottlePosition() - source->BottlePosition()).Length());
    });
    if (!guard.Failed()) {
        auto step1 = AnimationsUtils::ContinuesEnumerator(duration, 0, guard.Progress([&](float p) {
            const float c = Clamp01(p);
            source->SetBottleRotation(Quaternion::Lerp(startRotation, lastAngle, p));
            water->SetWaterVolume(startVolume + (endVolume - startVolume) * c);
            // A curve that is 0 at both ends and 1 halfway (0.75 at a quarter), so the stream and
            // the wave swell and then die away without a jump.
            const float w = 4 * c * (1 - c);
            water->SetWaterWaveSize(w);
            source->SetPouringWaterWidth(w);
        }));
        co_yield std::move(step1);
    }
    guard.Run([&] { EndPouring(*source, *water, result, direction); });

    // Return: fly back and stand up.
    Vector3 endPosition;
    // Start values are read again because the pour changed the tilt since the flight out.
    guard.Run([&] {
        source->HoldPosition();
        startRotation = source->BottleRotation();
        startPosition = source->BottlePosition();
        endPosition = source->GetInitialPosition();
    });
    if (!guard.Failed()) {
        auto step2 =
            AnimationsUtils::ContinuesEnumerator(ReturnDuration, ReturnDelay, guard.Progress([&](float p) {
                const float e = MiscExtentions::InterpolateAccelerateDeccelerate(p);
                source->SetBottleRotation(Quaternion::Lerp(startRotation, Quaternion::Identity(), e));
                source->SetBottlePosition(startPosition + (endPosition - startPosition) * Clamp01(e));
                source->SetMoveProgress(e, false);
            }),
                                                 [&] {
                                                     // Runs once the flight back is over, and under the
                                                     // guard, so a failure here also leads to the
                                                     // clean-up below.
                                                     guard.Run([&] {
                                                         source->SetHiddenIndicatorEnabled(true);
                                                         source->ResetPosition();
                                                     });
                                                 });
        co_yield std::move(step2);
    }

    if (guard.Failed()) {
        // A job can fail before its first wait, inside Execute: finish in a later frame, once
        // the board knows the animation.
        co_yield Platform::Routines::WaitForNextFrame{};
        PutAtRest(*source, direction);
    }
    // Reached after success and failure alike; a source left in the list would hold up the
    // target's completion.
    FinishSource(*source);
    // Normally the filling routine finishes the target. If this job failed and no such routine is
    // running, for instance because the flight out failed, the last source to leave has to do it.
    if (guard.Failed() && !_pouringInRoutine.IsRunning() && _pouringOutBottlesViews.empty())
        FinishTarget();
}

Platform::Routines::Routine PourWaterAnimation::PouringIn(std::shared_ptr<PourWaterAnimation> self,
                                                          PourWaterResult result, float duration) {
    // `self` keeps the animation alive while this routine runs.
    (void)self;
    auto target = _pouringInBottleView;
    StepGuard guard;
    std::optional<BottleWaterHandler> water;
    float startWave = 0, startVolume = 0, endVolume = 0;
    guard.Run([&] {
        water.emplace(target->GetWaterHandler(result.PourInWaterId()));
        // A restarted fill takes over the wave as it stands, which avoids a visible jump.
        startWave = water->WaterWaveSize();
        startVolume = water->WaterVolume();
        // An absolute goal taken from the result, not an amount to add. If an earlier fill was
        // stopped at 1.5 and this result has a top layer of 3, the water rises from 1.5 to 3.
        endVolume = static_cast<float>(result.ToBottle().GetTopWater().Volume());
        water->SetWaterWaving(true);
        target->SetSortingOrder(PouringInSortingOrder);
    });
    if (!guard.Failed()) {
        auto step3 =
            AnimationsUtils::ContinuesEnumerator(duration + RiseExtra, 0, guard.Progress([&](float p) {
                const float c = Clamp01(p);
                water->SetWaterVolume(startVolume + (endVolume - startVolume) * c);
                // Blends two lines into a smooth curve from the current wave towards the peak and
                // down to the settle size. Starting from 0, halfway gives L(1, 1.25, 0.5) = 1.125,
                // and the end gives 0.5, where the settling step begins.
                water->SetWaterWaveSize(
                    L(L(startWave, PeakWaveSize, c), L(PeakWaveSize, SettleWaveSize, c), c));
            }));
        co_yield std::move(step3);
    }
    guard.Run([&] {
        // With a capacity of 4, pouring 2 onto 2 of the same water plays the confetti; pouring 4
        // into an empty bottle does not.
        const auto& to = result.ToBottle();
        // Moving a whole bottle's worth into an empty bottle completes nothing.
        if (result.PourWaterVolume() != to.Volume() && to.IsFull() && to.HasOnlyOneWater())
            target->PlayConfettiVfx();
    });
    if (!guard.Failed()) {
        auto step4 = AnimationsUtils::ContinuesEnumerator(SettleDuration, 0, guard.Progress([&](float p) {
            water->SetWaterWaveSize(SettleWaveSize * (1 - Clamp01(p)));
        }));
        co_yield std::move(step4);
    }
    guard.Run([&] { water->SetWaterWaving(false); });
    // Named before yielding: g++ 12 may destroy temporaries of a co_yield operand twice.
    Platform::Routines::WaitWhile sourcesPouring{[this] { return !_pouringOutBottlesViews.empty(); }};
    // Sources may still be flying back, or new ones may join; a new one that reaches its pour
    // stops this routine and starts another.
    co_yield std::move(sourcesPouring);
    FinishTarget();
}

}  // namespace Korvashane::Tessaline::Features::Game
