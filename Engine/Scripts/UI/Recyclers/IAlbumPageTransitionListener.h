#pragma once
// Told, after every recycling pass, how far each bound page is from its resting place.
namespace Korvashane::Engine::UI::Recyclers {

class AlbumView;
class ViewHolder;

class IAlbumPageTransitionListener {
public:
    virtual ~IAlbumPageTransitionListener() = default;
    // `offset`: for a page coming in, 0 one page away and 1 in place; for a page going out, 0
    // in place and -1 one page away.
    virtual void OnAlbumPageTransition(AlbumView& viewPager, ViewHolder& page, float offset) = 0;
};

}  // namespace Korvashane::Engine::UI::Recyclers
