/*
 * Plays short clips by resource path if the stored switch allows it. Create() reads the clip paths
 * from a JSON resource, attaches the service to a new game object and fills it; the play methods
 * then check the switch and pass a path to PlayClip, which absorbs playback errors. Only a missing
 * or malformed resource as a whole is fatal; single missing clips just stay silent.
 */
#include "Scripts/App/Services/AudioService.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Engine/Scripts/Extentions/CollectionsExtentions.h"
#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Tessaline::App::Services {
namespace {

// A sound is feedback only: a clip that cannot play is logged by the player and skipped.
void PlayClip(const std::string& path) {
    // An empty path is what Create() leaves for a sound the resource does not name.
    if (path.empty())
        return;
    try {
        Platform::Audio::AudioPlayer::Play(path);
    } catch (const std::exception& error) {
        Platform::Log::Exception(error);
    }
}

}  // namespace

std::shared_ptr<AudioService> AudioService::Create() {
    auto json = Platform::Storage::Resources::LoadJson(ResourceName);
    // The null test comes first, so is_object() is asked only of a loaded document.
    if (!json || !json->is_object())
        throw Platform::Exception(std::string("The audio settings resource '") + ResourceName +
                                  "' is missing or not a JSON object");
    // A missing key or a value that is not a string becomes an empty path, so a resource without
    // "winSound" still gives a working service with a silent win.
    auto text = [&](const char* key) {
        auto it = json->find(key);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::vector<std::string> selection;
    if (auto it = json->find("bottleSelectionSounds"); it != json->end() && it->is_array()) {
        // Entries that are not strings are dropped: ["a", 3, "b"] leaves the two clips a and b.
        for (const auto& clip : *it)
            if (clip.is_string())
                selection.push_back(clip.get<std::string>());
    }
    auto object = Platform::GameObject::Create(ResourceName);
    auto service = object->AddComponent<AudioService>();
    service->SetSources(std::move(selection), text("winSound"), text("buttonClickSound"));
    service->Initialize();
    object->KeepAcrossLoads();
    return service;
}

void AudioService::SetSources(std::vector<std::string> bottleSelectionSounds, std::string winSound,
                              std::string buttonClickSound) {
    _bottleSelectionSounds = std::move(bottleSelectionSounds);
    _winSound = std::move(winSound);
    _buttonClickSound = std::move(buttonClickSound);
}

void AudioService::Initialize() {
    // Calling this again loses nothing, as the switch itself lives in the preference store.
    _audioServiceSettings = std::make_shared<AudioServiceSettings>();
}

void AudioService::SetIsSoundsEnabled(bool enabled) {
    if (!_audioServiceSettings)
        Initialize();
    _audioServiceSettings->SetIsSoundsEnabled(enabled);
}

bool AudioService::IsSoundsEnabled() const {
    // Before Initialize() a temporary settings object answers from the same stored key, so the
    // result does not depend on whether the member exists.
    return _audioServiceSettings ? _audioServiceSettings->IsSoundsEnabled()
                                 : AudioServiceSettings().IsSoundsEnabled();
}

void AudioService::PlayButtonClickSound() {
    if (IsSoundsEnabled())
        PlayClip(_buttonClickSound);
}

void AudioService::PlayBottleSelectionSound() {
    // No clips means nothing to play, not a failure.
    if (!IsSoundsEnabled() || _bottleSelectionSounds.empty())
        return;
    // The list is known to hold a clip here. The last pick is not remembered, so the same clip may
    // come twice in a row.
    PlayClip(Korvashane::Engine::Extentions::CollectionsExtentions::GetRandomElement(_bottleSelectionSounds));
}

void AudioService::PlayWinSound() {
    if (IsSoundsEnabled())
        PlayClip(_winSound);
}

}  // namespace Korvashane::Tessaline::App::Services
