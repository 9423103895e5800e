#pragma once
// Plays short sound clips by resource path (WAV or OGG under the resources), each loaded once.
// Silent when there is no audio device, when not opened (headless runs) or when muted; every
// request is still counted, so tests can see what would have played.
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Audio {

class AudioPlayer {
public:
    // Opens the audio device; false (logged once) when there is none. Safe to call again.
    static bool Open();
    static void Close();
    static bool IsOpen();

    // Answers whether a sound actually started.
    static bool Play(std::string_view path, float volume = 1);
    static void SetMuted(bool muted);
    static bool IsMuted();

    static std::size_t PlayRequestCount();
    static std::string LastRequestedPath();
};

}  // namespace Platform::Audio
