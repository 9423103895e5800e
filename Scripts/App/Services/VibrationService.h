#pragma once
#include "Scripts/App/Services/IVibrationService.h"
#include "Scripts/App/Services/VibrationServiceSettings.h"

namespace Korvashane::Tessaline::App::Services {

// The four haptic taps over the platform's haptics, each behind the stored switch.
class VibrationService final : public IVibrationService {
public:
    VibrationService() = default;

    void SetIsVibrationEnabled(bool enabled) override;
    bool IsVibrationEnabled() const override;
    void PlaySelectionVibration() override;
    void PlaySuccessVibration() override;
    void PlayLightVibration() override;
    void PlayHeavyVibration() override;

private:
    VibrationServiceSettings _vibrationServiceSettings;
};

}  // namespace Korvashane::Tessaline::App::Services
