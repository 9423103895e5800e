#pragma once

namespace Korvashane::Tessaline::App::Services {

// Haptic taps of the game. Every play reads the stored switch first and never fails.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void SetIsVibrationEnabled(bool enabled) = 0;
    virtual bool IsVibrationEnabled() const = 0;
    virtual void PlaySelectionVibration() = 0;
    virtual void PlaySuccessVibration() = 0;
    virtual void PlayLightVibration() = 0;
    virtual void PlayHeavyVibration() = 0;
};

}  // namespace Korvashane::Tessaline::App::Services
