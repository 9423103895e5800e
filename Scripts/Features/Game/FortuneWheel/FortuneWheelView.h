#pragma once
// The wheel: one sector per prize around the circle, and the turn that brings the drawn prize
// under the pointer: a short pull-back, a spin of at least _spinDuration that goes on until the
// wheel is at least 170 degrees from the target, and a settle that slows onto it (within 1
// degree). The turn runs on scaled time, so it pauses while the game's time stands still.
#include <memory>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Quaternion.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/AnimationCurve.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelPrize.h"
#include "Scripts/Features/Game/FortuneWheel/WheelSectorView.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class FortuneWheelView : public View {
public:
    static constexpr float MinimumSettleAngle = 170;
    static constexpr float SettledAngle = 1;

    struct Settings {
        float spinDuration = 3.0f;
        // Fractions of 360 degrees per second; the curves must stay above 0 where the turn
        // relies on them (the spin's end, every settle share above 0), or the wheel never stops.
        Platform::UI::AnimationCurve angleSpeedCurve;
        Platform::UI::AnimationCurve endAngleSpeedCurve;
        float pullBackDuration = 0.3f;
        Platform::UI::AnimationCurve pullBackCurve;
    };

    FortuneWheelView() = default;
    FortuneWheelView(const FortuneWheelView&) = default;

    void SetParts(Settings settings, std::shared_ptr<WheelSectorView> sectorTemplate,
                  Platform::ObjectRef<Platform::GameObject> sectorParent);
    static Settings DefaultSettings();

    void SetPrizes(std::vector<FortuneWheelPrizeRef> prizes);
    // Ends when the wheel has settled on the prize.
    Platform::Routines::Routine Spin(FortuneWheelPrizeRef prize);
    Platform::Quaternion GetPrizeRotation(const FortuneWheelPrizeRef& prize) const;

    // The angle between two rotations as the turn measures it: 0 when they nearly coincide.
    static float AngleBetween(const Platform::Quaternion& a, const Platform::Quaternion& b);
    const std::vector<std::shared_ptr<WheelSectorView>>& Sectors() const { return _sectors; }
    Platform::GameObject* SectorParent() const { return _sectorParent.Get(); }

private:
    void Turn(float degrees);

    float _spinDuration = 3.0f;
    Platform::UI::AnimationCurve _angleSpeedCurve;
    Platform::UI::AnimationCurve _endAngleSpeedCurve;
    float _pullBackDuration = 0.3f;
    Platform::UI::AnimationCurve _pullBackCurve;
    std::shared_ptr<WheelSectorView> _sectorTemplate;
    Platform::ObjectRef<Platform::GameObject> _sectorParent;
    std::vector<FortuneWheelPrizeRef> _prizes;
    std::vector<std::shared_ptr<WheelSectorView>> _sectors;
};

}  // namespace Korvashane::Tessaline::Features::Game
