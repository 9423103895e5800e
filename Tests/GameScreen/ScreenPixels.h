#pragma once
// Where things of the game screen are drawn, read from a rendered frame as a player sees them:
// the bottles by their glass rims (in the board's order: rows top to bottom, each left to
// right), the buttons by their face colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Render/PixelBuffer.h"
#include "Scripts/Features/Game/Views/GameBoardView.h"
#include "Tests/Support/FramePixels.h"

namespace GameScreenTests {

using TestSupport::PixelBlob;
using TestSupport::PixelPoint;
using TestSupport::PixelRegion;

// The faces of the screen's buttons, as the layout tints them.
namespace Faces {
inline const Platform::Color Undo = Platform::Color::FromBytes(64, 153, 242);
inline const Platform::Color Restart = Platform::Color::FromBytes(250, 168, 56);
inline const Platform::Color Yellow = Platform::Color::FromBytes(250, 204, 64);  // lightbulb, wheel
inline const Platform::Color Purple = Platform::Color::FromBytes(148, 107, 230);  // settings
inline const Platform::Color Green = Platform::Color::FromBytes(84, 194, 107);    // add bottle, home
inline const Platform::Color Calendar = Restart;                                   // daily challenge
}  // namespace Faces

// The default bottle's rim, a light band above each bottle's mouth.
inline const Platform::Color BottleRim = Platform::Color::FromBytes(174, 194, 220);

// A drawn bottle: its rim and the point a tap takes to hit its glass.
struct DrawnBottle {
    PixelRegion rim;
    PixelPoint tap;
};

inline std::vector<DrawnBottle> DrawnBottles(const Platform::Render::PixelBuffer& frame) {
    const int minimum = std::max(12, frame.Width() * frame.Height() / 40000);
    std::vector<DrawnBottle> bottles;
    for (const auto& blob : TestSupport::FindBlobs(frame, BottleRim, 10, std::nullopt, minimum)) {
        const auto& r = blob.bounds;
        // A rim is wide and thin.
        if (r.width < frame.Width() / 30 || r.height > r.width / 2 || r.width > frame.Width() / 4)
            continue;
        bottles.push_back({r, {r.x + r.width / 2, r.Bottom() + r.width}});
    }
    // Rows: rims whose tops lie within a rim's width of each other.
    std::sort(bottles.begin(), bottles.end(), [](const auto& a, const auto& b) { return a.rim.y < b.rim.y; });
    std::vector<std::vector<DrawnBottle>> rows;
    for (const auto& b : bottles) {
        if (rows.empty() || b.rim.y - rows.back().front().rim.y > b.rim.width)
            rows.emplace_back();
        rows.back().push_back(b);
    }
    std::vector<DrawnBottle> ordered;
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.rim.x < b.rim.x; });
        ordered.insert(ordered.end(), row.begin(), row.end());
    }
    return ordered;
}

// The centre of the largest patch of a button face, within a band of the frame if given.
inline std::optional<PixelPoint> ButtonAt(const Platform::Render::PixelBuffer& frame, Platform::Color face,
                                          std::optional<PixelRegion> within = std::nullopt) {
    auto blobs = TestSupport::FindBlobs(frame, face, 16, within, std::max(30, frame.Width() * frame.Height() / 8000));
    if (blobs.empty())
        return std::nullopt;
    return blobs.front().centre;
}

// Where the board draws a bottle of the model: its views stand in the drawing order.
inline std::size_t BoardIndexOf(const Korvashane::Tessaline::Features::Game::GameBoardView& board,
                                std::int32_t bottleId) {
    const auto& views = board.BottlesViews();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i]->GetBottleId() == bottleId)
            return i;
    ADD_FAILURE() << "no bottle " << bottleId << " on the board";
    return 0;
}

inline PixelRegion TopBand(const Platform::Render::PixelBuffer& frame) {
    return {0, 0, frame.Width(), frame.Height() / 7};
}
inline PixelRegion BottomBand(const Platform::Render::PixelBuffer& frame) {
    return {0, frame.Height() * 4 / 5, frame.Width(), frame.Height() / 5};
}

}  // namespace GameScreenTests
