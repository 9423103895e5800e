/*
 * Finds and counts colours in rendered frames, and reports where two frames differ, so that tests
 * can check what was drawn. Searches first cut the requested region to the frame, then compare
 * red, green and blue with a tolerance per channel. Connected patches are gathered by a flood fill
 * and sorted by size, which is how a single best point for a colour is chosen. Frame comparison is
 * the one place where alpha counts too.
 */
#include "Tests/Support/FramePixels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace TestSupport {
namespace {

using Platform::Render::PixelBuffer;

// Cuts the region to the frame so the loops that use it never read outside the pixels. No region
// means the whole frame.
PixelRegion Clip(const PixelBuffer& frame, std::optional<PixelRegion> within) {
    PixelRegion all{0, 0, frame.Width(), frame.Height()};
    if (!within) return all;
    int x0 = std::clamp(within->x, 0, all.width), y0 = std::clamp(within->y, 0, all.height);
    // The far edge is clamped from x0 up, so the size is never negative. On a frame 100 wide, x
    // from -10 to 20 becomes 0 to 20, and x from 120 to 130 becomes an empty region at 100.
    int x1 = std::clamp(within->Right(), x0, all.width), y1 = std::clamp(within->Bottom(), y0, all.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The tolerance holds for each channel by itself, not for their sum: with 2, a pixel off by 2 in
// all three still matches, one off by 3 in a single channel does not. Alpha is ignored.
bool Near(const std::uint8_t* p, const std::uint8_t (&c)[3], int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(p[i]) - c[i]) > tolerance) return false;
    return true;
}

void Bytes(Platform::Color colour, std::uint8_t (&out)[3]) {
    out[0] = Platform::Color::ToByte(colour.r);
    out[1] = Platform::Color::ToByte(colour.g);
    out[2] = Platform::Color::ToByte(colour.b);
}

}  // namespace

Platform::Color ColourAt(const PixelBuffer& frame, PixelPoint at) {
    // A point outside the frame answers the clear colour, which cannot be told from a clear pixel;
    // IsColour answers false there instead.
    if (at.x < 0 || at.y < 0 || at.x >= frame.Width() || at.y >= frame.Height()) return Platform::Color::Clear();
    const auto* p = frame.At(at.x, at.y);
    return Platform::Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool IsColour(const PixelBuffer& frame, PixelPoint at, Platform::Color colour, int tolerance) {
    if (at.x < 0 || at.y < 0 || at.x >= frame.Width() || at.y >= frame.Height()) return false;
    std::uint8_t c[3];
    Bytes(colour, c);
    return Near(frame.At(at.x, at.y), c, tolerance);
}

// Scans row by row and flood-fills from each matching pixel not yet seen. The fill uses its own
// stack rather than recursion, so a patch as large as the frame cannot exhaust the call stack.
std::vector<PixelBlob> FindBlobs(const PixelBuffer& frame, Platform::Color colour, int tolerance,
                                 std::optional<PixelRegion> within, int minimumCount) {
    const PixelRegion r = Clip(frame, within);
    std::uint8_t c[3];
    Bytes(colour, c);
    std::vector<char> seen(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height), 0);
    // Position within the region, not the frame: for a region at (10, 5) that is 4 wide, pixel
    // (12, 6) gives 1 * 4 + 2 = 6.
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y - r.y) * r.width + (x - r.x); };
    std::vector<PixelBlob> blobs;
    std::vector<PixelPoint> stack, members;
    for (int y = r.y; y < r.Bottom(); ++y) {
        for (int x = r.x; x < r.Right(); ++x) {
            if (seen[index(x, y)] || !Near(frame.At(x, y), c, tolerance)) continue;
            members.clear();
            stack.assign(1, {x, y});
            // Marked when pushed, not when popped; otherwise a pixel with several matching
            // neighbours would be pushed and counted more than once.
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                PixelPoint p = stack.back();
                stack.pop_back();
                members.push_back(p);
                // Only sides connect: two pixels that touch at a corner belong to separate blobs.
                const PixelPoint next[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (auto n : next) {
                    // The region check must come first, since the index of a point outside would
                    // fall beyond `seen` or on another pixel.
                    if (!r.Contains(n) || seen[index(n.x, n.y)] || !Near(frame.At(n.x, n.y), c, tolerance)) continue;
                    seen[index(n.x, n.y)] = 1;
                    stack.push_back(n);
                }
            }
            // Small blobs are dropped only after the fill, so their pixels stay marked and are not
            // started again.
            if (static_cast<int>(members.size()) < minimumCount) continue;
            int minX = x, maxX = x, minY = y, maxY = y;
            double sx = 0, sy = 0;
            for (auto m : members) {
                minX = std::min(minX, m.x), maxX = std::max(maxX, m.x);
                minY = std::min(minY, m.y), maxY = std::max(maxY, m.y);
                sx += m.x, sy += m.y;
            }
            const double mx = sx / static_cast<double>(members.size()), my = sy / static_cast<double>(members.size());
            // The mean of a ring or an L can lie off the shape, so the centre is the member
            // nearest to it and always has the colour looked for. On a tie the first one found
            // stays: for x from 4 to 7 the mean is 5.5 and 5 is chosen.
            PixelPoint centre = members.front();
            double best = std::numeric_limits<double>::max();
            for (auto m : members) {
                double d = (m.x - mx) * (m.x - mx) + (m.y - my) * (m.y - my);
                if (d < best) best = d, centre = m;
            }
            blobs.push_back({{minX, minY, maxX - minX + 1, maxY - minY + 1}, static_cast<int>(members.size()), centre});
        }
    }
    // Largest first; the stable sort keeps blobs of equal size in scan order, so the result is
    // repeatable.
    std::stable_sort(blobs.begin(), blobs.end(), [](const PixelBlob& a, const PixelBlob& b) { return a.count > b.count; });
    return blobs;
}

std::optional<PixelPoint> CentreOfColour(const PixelBuffer& frame, Platform::Color colour,
                                         std::optional<PixelRegion> within, int tolerance) {
    // Takes the centre of the largest blob, not the mean of all matching pixels, which could fall
    // between two patches.
    auto blobs = FindBlobs(frame, colour, tolerance, within);
    if (blobs.empty()) return std::nullopt;
    return blobs.front().centre;
}

int CountColour(const PixelBuffer& frame, Platform::Color colour, std::optional<PixelRegion> within, int tolerance) {
    const PixelRegion r = Clip(frame, within);
    std::uint8_t c[3];
    Bytes(colour, c);
    int count = 0;
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) count += Near(frame.At(x, y), c, tolerance) ? 1 : 0;
    return count;
}

std::optional<PixelRegion> ChangedRegion(const PixelBuffer& before, const PixelBuffer& after, int tolerance) {
    // Frames of different sizes cannot be compared pixel by pixel, so the whole of the later frame
    // counts as changed.
    if (before.Width() != after.Width() || before.Height() != after.Height())
        return PixelRegion{0, 0, after.Width(), after.Height()};
    // The bounds start inside out, so the first differing pixel sets all four, and maxX still at
    // -1 afterwards means nothing changed.
    int minX = after.Width(), minY = after.Height(), maxX = -1, maxY = -1;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            const auto *a = before.At(x, y), *b = after.At(x, y);
            bool differs = false;
            for (int i = 0; i < 4 && !differs; ++i) differs = std::abs(static_cast<int>(a[i]) - b[i]) > tolerance;
            if (!differs) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    // The maxima are inclusive, hence the + 1: changes at (3, 4) and (7, 4) give a region at (3,
    // 4) that is 5 wide and 1 high.
    return PixelRegion{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace TestSupport
