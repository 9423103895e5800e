#pragma once
// The settings of an AlbumView, on the album's own object.
#include <cstdint>

#include "Platform/Core/Component.h"

namespace Korvashane::Engine::UI::Recyclers {

class AlbumViewParams : public Platform::Component {
public:
    AlbumViewParams() = default;
    AlbumViewParams(const AlbumViewParams&) = default;

    // Pages bound on each side of the current one beyond the page right after it.
    std::int32_t OffscreenPagesCount() const { return _offscreenPagesCount; }
    // The fraction of the screen a swipe must travel to turn the page.
    float SwipePageThreshold() const { return _swipePageThreshold; }
    // Seconds of a glide to a page.
    float SmoothScrollDuration() const { return _smoothScrollDuration; }

    void SetOffscreenPagesCount(std::int32_t value) { _offscreenPagesCount = value; }
    void SetSwipePageThreshold(float value) { _swipePageThreshold = value; }
    void SetSmoothScrollDuration(float value) { _smoothScrollDuration = value; }

private:
    std::int32_t _offscreenPagesCount = 1;
    float _swipePageThreshold = 0.15f;
    float _smoothScrollDuration = 0.33f;
};

}  // namespace Korvashane::Engine::UI::Recyclers
