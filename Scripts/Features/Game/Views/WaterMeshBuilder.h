#pragma once
// Geometry of the water: layers are level rectangles far wider than the bottle, cut here to
// the bottle's inside (a convex outline that tilts with the bottle) and turned into triangles.
#include <functional>
#include <vector>

#include "Platform/Core/Affine.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Rect.h"
#include "Platform/Core/Vector2.h"
#include "Platform/UI/Mesh.h"

namespace Korvashane::Tessaline::Features::Game {

class WaterMeshBuilder {
public:
    using Polygon = std::vector<Platform::Vector2>;

    // The inside of a tube in `rect` (straight walls, a round foot as wide as the tube), cut
    // at `fill` of its height; counter-clockwise.
    static Polygon TubeOutline(const Platform::Rect& rect, float fill, int footSegments = 12);

    // The part of `subject` inside `convexClip` (counter-clockwise); empty when they miss.
    static Polygon ClipConvex(const Polygon& subject, const Polygon& convexClip);

    static Polygon Transform(const Polygon& polygon, const Platform::Affine& matrix);

    // Fills the region of `clip` between y = bottom and y = top(x) with columns, shading
    // from `bottomColor` at `bottom` to `topColor` at the column's top. A flat top takes one
    // column; a wavy one `columns`.
    static void AddBand(Platform::UI::Mesh& mesh, const Polygon& clip, float left, float right, float bottom,
                        const std::function<float(float)>& top, bool flat, Platform::Color bottomColor,
                        Platform::Color topColor, int columns = 16);

    static void AddFan(Platform::UI::Mesh& mesh, const Polygon& polygon,
                       const std::function<Platform::Color(Platform::Vector2)>& color);
};

}  // namespace Korvashane::Tessaline::Features::Game
