#pragma once

namespace Korvashane::Tessaline::App::Services {

// Sound effects of the game. Every play reads the stored switch first and never fails.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual void SetIsSoundsEnabled(bool enabled) = 0;
    virtual bool IsSoundsEnabled() const = 0;
    virtual void PlayButtonClickSound() = 0;
    virtual void PlayBottleSelectionSound() = 0;
    virtual void PlayWinSound() = 0;
};

}  // namespace Korvashane::Tessaline::App::Services
