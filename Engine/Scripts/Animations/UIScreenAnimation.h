#pragma once
// Slides a transform between screen edges (or its own position). The start is computed once
// and kept while the start position stays the same; the end is computed at every play.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"

namespace Korvashane::Engine::Animations {

enum class UILockPosition { None = 0, PosX = 1, PosY = 2 };
enum class UIPosition { None = 0, Top = 1, Right = 2, Left = 3, Bottom = 4, Center = 5 };

class UIScreenAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::Transform>> {
public:
    void SetLockPosition(UILockPosition lock) { _lockPosition = lock; }
    void SetStartPosition(UIPosition position) { _startPosition = position; }
    void SetEndPosition(UIPosition position) { _endPosition = position; }
    Platform::Vector3 WorldStartPosition() const { return _worldStartPosition; }
    Platform::Vector3 WorldEndPosition() const { return _worldEndPosition; }

protected:
    bool IsAnimationSettingsValid() const override { return _target.IsAlive(); }
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Platform::Vector3 WorldPointOf(UIPosition position) const;

    UILockPosition _lockPosition = UILockPosition::None;
    UIPosition _startPosition = UIPosition::None;
    UIPosition _endPosition = UIPosition::None;
    bool _hasStartPosition = false;
    UIPosition _lastStartPosition = UIPosition::None;
    Platform::Vector3 _worldStartPosition;
    Platform::Vector3 _worldEndPosition;
};

}  // namespace Korvashane::Engine::Animations
