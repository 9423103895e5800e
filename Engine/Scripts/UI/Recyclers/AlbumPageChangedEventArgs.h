/*
 * Carries a page change from the album to its listener.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Engine::UI::Recyclers {

class AlbumView;

struct AlbumPageChangedEventArgs {
    AlbumPageChangedEventArgs(AlbumView& instigator, std::int32_t activePageIndex, std::int32_t prevPageIndex)
        : Instigator(&instigator), ActivePageIndex(activePageIndex), PrevPageIndex(prevPageIndex) {}

    AlbumView* Instigator;
    std::int32_t ActivePageIndex;
    // Equals ActivePageIndex when a forced update reports an unchanged page.
    std::int32_t PrevPageIndex;
};

}  // namespace Korvashane::Engine::UI::Recyclers
