/*
 * Lays out the wheel's sectors and turns the wheel onto a drawn prize, one step per frame.
 * SetParts has to come first: SetPrizes clones the sector template under the sector parent, and
 * Spin turns that parent, so the sectors move together. The order of the prize list ties the two,
 * since a prize's index gives its sector's angle and, negated, the rotation Spin aims for. Without
 * a parent Spin ends at once.
 */
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Tessaline::Features::Game {

using Platform::Quaternion;
namespace UI = Platform::UI;

FortuneWheelView::Settings FortuneWheelView::DefaultSettings() {
    Settings settings;
    settings.spinDuration = 2.0f;
    // Up to 1.8 turns a second, easing down to 0.8 turns at the end of the spin.
    settings.angleSpeedCurve = UI::AnimationCurve({{0, 0.5f, 0, 6}, {0.25f, 1.8f, 0, 0}, {1, 0.8f, -0.6f, 0}});
    // The settle slows from 0.8 turns a second to a crawl, never to a stop.
    settings.endAngleSpeedCurve = UI::AnimationCurve({{0, 0.08f, 0.8f, 0.8f}, {1, 0.8f, 0.8f, 0.8f}});
    settings.pullBackDuration = 0.3f;
    // Spin applies this backwards: 0.25 turns a second halfway through the pull-back and 0 at both
    // ends.
    settings.pullBackCurve = UI::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.25f, 0, 0}, {1, 0, 0, 0}});
    return settings;
}

void FortuneWheelView::SetParts(Settings settings, std::shared_ptr<WheelSectorView> sectorTemplate,
                                Platform::ObjectRef<Platform::GameObject> sectorParent) {
    _spinDuration = settings.spinDuration;
    _angleSpeedCurve = std::move(settings.angleSpeedCurve);
    _endAngleSpeedCurve = std::move(settings.endAngleSpeedCurve);
    _pullBackDuration = settings.pullBackDuration;
    _pullBackCurve = std::move(settings.pullBackCurve);
    _sectorTemplate = std::move(sectorTemplate);
    _sectorParent = std::move(sectorParent);
}

void FortuneWheelView::SetPrizes(std::vector<FortuneWheelPrizeRef> prizes) {
    // Stored before the check, so GetPrizeRotation can answer even when no sectors can be made.
    _prizes = std::move(prizes);
    if (!_sectorTemplate || !_sectorParent || _prizes.empty())
        return;
    const float share = 360.0f / static_cast<float>(_prizes.size());
    float templateAngle = std::fmod(_sectorTemplate->GetTransform().LocalEulerAngles().z, 360.0f);
    // fmod keeps the sign: a template at -30 degrees gives -30 here and becomes 330.
    if (templateAngle < 0)
        templateAngle += 360.0f;
    for (std::size_t i = 0; i < _prizes.size(); ++i) {
        auto copy = Platform::GameObject::Instantiate(_sectorTemplate->GetGameObject(), _sectorParent.Get());
        copy->SetActive(true);
        auto sector = copy->GetComponent<WheelSectorView>();
        copy->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i) * share + templateAngle});
        sector->SetRadius(share);
        // Counts from 1, so index 0 takes the odd colours.
        sector->SetIsOdd(i % 2 == 0);
        sector->SetPrize(*_prizes[i]);
        _sectors.push_back(sector);
    }
}

// With 8 prizes a sector takes 45 degrees, so index 2 gives -90. An unknown prize counts as index
// -1 and gets +45, the same rotation as the last of the 8. An empty list gives no turn.
Quaternion FortuneWheelView::GetPrizeRotation(const FortuneWheelPrizeRef& prize) const {
    const auto found = std::find(_prizes.begin(), _prizes.end(), prize);
    const auto position = found == _prizes.end() ? -1 : static_cast<int>(found - _prizes.begin());
    const float share = _prizes.empty() ? 0 : 360.0f / static_cast<float>(_prizes.size());
    return Quaternion::Euler(0, 0, -static_cast<float>(position) * share);
}

float FortuneWheelView::AngleBetween(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation; the absolute value makes both give the
    // shorter angle, 0 to 180.
    const float dot = std::abs(Quaternion::Dot(a, b));
    // Rotations closer than about 0.16 degrees count as equal, well below SettledAngle.
    if (dot > 0.999999f)
        return 0;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * Platform::Mathf::Rad2Deg;
}

void FortuneWheelView::Turn(float degrees) {
    auto& transform = _sectorParent->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Quaternion::Euler(0, 0, degrees));
}

Platform::Routines::Routine FortuneWheelView::Spin(FortuneWheelPrizeRef prize) {
    if (!_sectorParent)
        co_return;
    const auto target = GetPrizeRotation(prize);
    auto angle = [&] { return AngleBetween(_sectorParent->GetTransform().LocalRotation(), target); };
    auto dt = [] { return static_cast<float>(Platform::Time::DeltaTime()); };

    float elapsed = 0;
    while (elapsed < _pullBackDuration) {
        Turn(_pullBackCurve.Evaluate(std::clamp(elapsed / _pullBackDuration, 0.0f, 1.0f)) * -360.0f * dt());
        elapsed += dt();
        co_yield Platform::Routines::WaitForNextFrame{};
    }
    // Counted anew, so the pull-back does not shorten the spin.
    elapsed = 0;
    while (elapsed < _spinDuration || angle() < MinimumSettleAngle) {
        // After the duration progress stays at 1, so the wheel keeps the curve's final speed while
        // it waits. A zero duration also reads 1 instead of dividing by zero.
        const float progress = _spinDuration > 0 ? std::clamp(elapsed / _spinDuration, 0.0f, 1.0f) : 1.0f;
        // At 0.8 turns a second a 0.1 s frame gives 28.8 degrees, which the cut below brings down
        // to 10.
        float step = _angleSpeedCurve.Evaluate(progress) * 360.0f * dt();
        // Past the duration the wheel waits for the prize to come opposite the pointer, a band
        // of 2 x (180 - MinimumSettleAngle) degrees that a long frame must not step across.
        if (elapsed >= _spinDuration)
            step = std::min(step, 180.0f - MinimumSettleAngle);
        Turn(step);
        elapsed += dt();
        co_yield Platform::Routines::WaitForNextFrame{};
    }
    // At least MinimumSettleAngle here, so the division below is defined. If the wheel is still
    // nearing the far side, the angle left first grows towards 180, and the clamp holds the share
    // at 1.
    const float startAngle = angle();
    for (;;) {
        const float left = angle();
        if (left <= SettledAngle)
            break;
        // Never past the prize: a long frame would step over it and the wheel would circle on.
        Turn(std::min(_endAngleSpeedCurve.Evaluate(std::clamp(left / startAngle, 0.0f, 1.0f)) * 360.0f * dt(), left));
        elapsed += dt();
        co_yield Platform::Routines::WaitForNextFrame{};
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
