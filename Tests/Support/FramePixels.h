#pragma once
// Finding things in a rendered frame the way a player sees them: patches of a colour, their
// centres and extents, and what changed between two frames. Positions are frame pixels with
// the origin at the upper-left corner (as a window's mouse coordinates are).
#include <optional>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Render/PixelBuffer.h"

namespace TestSupport {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Contains(PixelPoint p) const { return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom(); }
    PixelPoint Centre() const { return {x + width / 2, y + height / 2}; }
    // Whether the two overlap along x (one stands above the other).
    bool SharesColumnWith(const PixelRegion& other) const { return x < other.Right() && other.x < Right(); }
};

// A connected patch of pixels of one colour.
struct PixelBlob {
    PixelRegion bounds;
    int count = 0;
    // The mean of its pixels, snapped to the nearest pixel of the blob itself, so a tap there
    // always lands on the patch even when it is not convex.
    PixelPoint centre;
};

// Largest channel difference (0..255) that still counts as the colour.
inline constexpr int kColourTolerance = 24;

Platform::Color ColourAt(const Platform::Render::PixelBuffer& frame, PixelPoint at);
bool IsColour(const Platform::Render::PixelBuffer& frame, PixelPoint at, Platform::Color colour,
              int tolerance = kColourTolerance);

// The connected patches of a colour (4-neighbour), largest first; patches smaller than
// `minimumCount` pixels (edges, anti-aliasing) are left out.
std::vector<PixelBlob> FindBlobs(const Platform::Render::PixelBuffer& frame, Platform::Color colour,
                                 int tolerance = kColourTolerance, std::optional<PixelRegion> within = std::nullopt,
                                 int minimumCount = 30);
// The centre of the largest patch of the colour, if there is one.
std::optional<PixelPoint> CentreOfColour(const Platform::Render::PixelBuffer& frame, Platform::Color colour,
                                         std::optional<PixelRegion> within = std::nullopt,
                                         int tolerance = kColourTolerance);
// How many pixels have the colour.
int CountColour(const Platform::Render::PixelBuffer& frame, Platform::Color colour,
                std::optional<PixelRegion> within = std::nullopt, int tolerance = kColourTolerance);
// The bounds of the pixels that differ by more than `tolerance`; none when the frames match.
std::optional<PixelRegion> ChangedRegion(const Platform::Render::PixelBuffer& before,
                                         const Platform::Render::PixelBuffer& after, int tolerance = 8);

}  // namespace TestSupport
