#pragma once
// The game's sound effects: the button click, one of the bottle-selection clips at random and
// the win sound, each behind the stored sounds switch. Its clips come with the "Audio Service"
// resource; the object carrying it survives scene loads.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Component.h"
#include "Scripts/App/Services/AudioServiceSettings.h"
#include "Scripts/App/Services/IAudioService.h"

namespace Korvashane::Tessaline::App::Services {

class AudioService final : public Platform::Component, public IAudioService {
public:
    static constexpr const char* ResourceName = "Audio Service";

    AudioService() = default;
    AudioService(const AudioService&) = default;

    // Builds the service from the "Audio Service" resource; a missing or malformed resource
    // fails with Platform::Exception.
    static std::shared_ptr<AudioService> Create();

    // The clips (resource paths) as the resource assigns them.
    void SetSources(std::vector<std::string> bottleSelectionSounds, std::string winSound,
                    std::string buttonClickSound);
    void Initialize();

    void SetIsSoundsEnabled(bool enabled) override;
    bool IsSoundsEnabled() const override;
    void PlayButtonClickSound() override;
    void PlayBottleSelectionSound() override;
    void PlayWinSound() override;

private:
    std::shared_ptr<AudioServiceSettings> _audioServiceSettings;
    std::vector<std::string> _bottleSelectionSounds;
    std::string _winSound;
    std::string _buttonClickSound;
};

}  // namespace Korvashane::Tessaline::App::Services
