/*
 * Plays clips through SDL_mixer from one process-wide state that is created on first use. Play
 * records the request, then takes the clip from the cache or loads it, and starts it on a free
 * channel. Open must have succeeded before anything sounds; Close frees the cached clips and
 * allows a new Open.
 */
#include "Platform/Audio/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <algorithm>
#include <map>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Resources.h"

namespace Platform::Audio {
namespace {

struct AudioState {
    bool open = false;
    bool failedOnce = false;
    bool muted = false;
    std::size_t requests = 0;
    std::string last;
    // The transparent comparison lets Play search with a string_view without building a string. A
    // null chunk marks a path that could not be loaded.
    std::map<std::string, Mix_Chunk*, std::less<>> clips;
};

AudioState& S() {
    static AudioState state;
    return state;
}

}  // namespace

bool AudioPlayer::Open() {
    auto& s = S();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Never reset, so repeated attempts to open still try the device but warn only once per
        // process.
        if (!s.failedOnce) Log::Warning(std::string("no audio device; sounds are silent: ") + SDL_GetError());
        s.failedOnce = true;
        return false;
    }
    s.open = true;
    return true;
}

void AudioPlayer::Close() {
    auto& s = S();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    // Chunks are freed while the mixer is still open. Emptying the map also forgets the failed
    // paths, which are then looked up again after the next Open.
    for (auto& [path, chunk] : s.clips)
        if (chunk) Mix_FreeChunk(chunk);
    s.clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool AudioPlayer::IsOpen() { return S().open; }

bool AudioPlayer::Play(std::string_view path, float volume) {
    auto& s = S();
    ++s.requests;
    s.last = std::string(path);
    if (!s.open || s.muted) return false;
    auto it = s.clips.find(path);
    if (it == s.clips.end()) {
        static constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};
        Mix_Chunk* chunk = nullptr;
        if (auto file = Storage::Resources::Resolve(path, kExtensions)) {
            chunk = Mix_LoadWAV(file->string().c_str());
            if (!chunk) Log::Warning("cannot read the sound " + std::string(path) + ": " + Mix_GetError());
        } else {
            Log::Warning("no sound at path: " + std::string(path));
        }
        // Failures are stored too: a missing or unreadable clip warns once and costs no further
        // file access until Close.
        it = s.clips.emplace(std::string(path), chunk).first;
    }
    if (!it->second) return false;
    // The volume is clamped and scaled to the mixer's range of 0 to 128: 0.5 gives 64, 1.5 gives
    // 128. It belongs to the chunk, so it also applies to the same clip already sounding.
    Mix_VolumeChunk(it->second, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Channel -1 means the first free one; when none is free the call returns -1 and Play answers
    // false.
    return Mix_PlayChannel(-1, it->second, 0) >= 0;
}

void AudioPlayer::SetMuted(bool muted) { S().muted = muted; }
bool AudioPlayer::IsMuted() { return S().muted; }
std::size_t AudioPlayer::PlayRequestCount() { return S().requests; }
std::string AudioPlayer::LastRequestedPath() { return S().last; }

}  // namespace Platform::Audio
