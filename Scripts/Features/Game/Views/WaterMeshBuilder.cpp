/*
 * Builds the bottle's outline and fills bands of water inside it with triangles. TubeOutline gives
 * the outline, Transform moves it into a layer's local space, and AddBand slices the layer into
 * columns, cuts each with ClipConvex and passes the piece to AddFan. Meshes are appended to, so
 * several bands can share one. Clip outlines must be convex and counter-clockwise, because the
 * inside is taken to be the left of each edge.
 */
#include "Scripts/Features/Game/Views/WaterMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Mathf.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Platform::Vector2;

// Positive when p lies left of the line from a to b, zero on it and negative to the right. With a
// = (0, 0) and b = (1, 0), the point (0, 2) gives 2.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

Vector2 Intersect(Vector2 p, Vector2 q, Vector2 a, Vector2 b) {
    const float cp = Cross(a, b, p);
    const float cq = Cross(a, b, q);
    // Both values are distances from the edge scaled by the same length, so their ratio places the
    // crossing: cp = 3 and cq = -1 give t = 0.75. The caller passes points on opposite sides,
    // which keeps the divisor from being zero.
    const float t = cp / (cp - cq);
    return p + (q - p) * t;
}

}  // namespace

WaterMeshBuilder::Polygon WaterMeshBuilder::TubeOutline(const Platform::Rect& rect, float fill,
                                                        int footSegments) {
    Polygon outline;
    const float radius = rect.width / 2;
    const float cx = rect.x + radius;
    const float cy = rect.y + radius;
    const float top = rect.y + rect.height * Platform::Mathf::Clamp01(fill);
    if (top <= rect.y)
        return outline;
    // The round foot from the left wall (180 degrees) to the right wall (360 degrees).
    for (int i = 0; i <= footSegments; ++i) {
        const float angle =
            Platform::Mathf::Pi * (1.0f + static_cast<float>(i) / static_cast<float>(footSegments));
        outline.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    // Above the foot the walls are straight, so two corners close the outline. In a rect at y = 0,
    // 40 wide and 100 high, cy is 20: a fill of 0.5 ends here with top = 50, while 0.1 gives 10
    // and goes on to the cut.
    if (top >= cy) {
        outline.push_back({rect.x + rect.width, top});
        outline.push_back({rect.x, top});
        return outline;
    }
    // Cut within the foot: keep what lies below the cut.
    Polygon cut{{rect.x - 1, rect.y - 1},
                {rect.x + rect.width + 1, rect.y - 1},
                {rect.x + rect.width + 1, top},
                {rect.x - 1, top}};
    // The box reaches one unit past the rect at the sides and below, so its top edge alone removes
    // anything.
    return ClipConvex(outline, cut);
}

// Trims the subject by one clip edge after another (Sutherland-Hodgman), each pass working on the
// result of the last. A square from (0, 0) to (2, 2) cut by an upward edge at x = 1 becomes (0,
// 0), (1, 0), (1, 2), (0, 2).
WaterMeshBuilder::Polygon WaterMeshBuilder::ClipConvex(const Polygon& subject, const Polygon& convexClip) {
    const std::size_t n = convexClip.size();
    // Two buffers take turns for every edge; the spare one is kept for the next clip.
    thread_local Polygon spare;
    Polygon output;
    output.reserve(subject.size() + n);
    output.assign(subject.begin(), subject.end());
    for (std::size_t i = 0; i < n && !output.empty(); ++i) {
        const Vector2 a = convexClip[i];
        const Vector2 b = convexClip[(i + 1) % n];
        Polygon& input = spare;
        // After the swap the spare buffer holds the last result and output holds stale points,
        // hence the clear before refilling.
        input.swap(output);
        output.clear();
        for (std::size_t j = 0; j < input.size(); ++j) {
            const Vector2 p = input[j];
            const Vector2 q = input[(j + 1) % input.size()];
            // Points on the edge count as inside, so a subject sharing a side with the clip keeps
            // its corners.
            const bool pIn = Cross(a, b, p) >= 0;
            const bool qIn = Cross(a, b, q) >= 0;
            if (pIn)
                output.push_back(p);
            if (pIn != qIn)
                output.push_back(Intersect(p, q, a, b));
        }
    }
    if (output.size() < 3)
        output.clear();
    return output;
}

// The matrix must not mirror: that would reverse the winding, and ClipConvex would take the
// outside for the inside.
WaterMeshBuilder::Polygon WaterMeshBuilder::Transform(const Polygon& polygon,
                                                      const Platform::Affine& matrix) {
    Polygon out;
    out.reserve(polygon.size());
    for (auto p : polygon) {
        auto w = matrix.MultiplyPoint({p.x, p.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

void WaterMeshBuilder::AddFan(Platform::UI::Mesh& mesh, const Polygon& polygon,
                              const std::function<Platform::Color(Platform::Vector2)>& color) {
    if (polygon.size() < 3)
        return;
    // Indices start after the vertices already in the mesh. Five points then give the triangles
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4), each shifted by first.
    const int first = static_cast<int>(mesh.Vertices().size());
    for (auto p : polygon)
        mesh.AddVertex(p, color(p));
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        mesh.AddTriangle(first, first + i, first + i + 1);
}

void WaterMeshBuilder::AddBand(Platform::UI::Mesh& mesh, const Polygon& clip, float left, float right,
                               float bottom, const std::function<float(float)>& top, bool flat,
                               Platform::Color bottomColor, Platform::Color topColor, int columns) {
    if (clip.size() < 3 || right <= left)
        return;
    float minX = clip[0].x, maxX = clip[0].x;
    for (auto p : clip) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // Columns are spread over the overlap of band and clip, not over the whole band. A band from
    // -500 to 500 with a clip from 10 to 90 gets 16 columns of 5 units each.
    const float x0 = std::max(left, minX);
    const float x1 = std::min(right, maxX);
    if (x1 <= x0)
        return;
    const int count = flat ? 1 : std::max(1, columns);
    const float step = (x1 - x0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float a = x0 + step * static_cast<float>(i);
        // The last column ends exactly at x1, so rounding in the steps leaves no sliver at the
        // right.
        const float b = (i + 1 == count) ? x1 : a + step;
        const float ta = top(a);
        const float tb = top(b);
        if (std::max(ta, tb) <= bottom)
            continue;
        // When one end of the top dips below bottom it is raised to it, which keeps the corners in
        // order and leaves a triangle.
        Polygon column{{a, bottom}, {b, bottom}, {b, std::max(tb, bottom)}, {a, std::max(ta, bottom)}};
        auto piece = ClipConvex(column, clip);
        // Shading is measured against the higher end of the column. With bottom = 0, ta = 4 and tb
        // = 8, the upper left corner gets t = 0.5.
        const float height = std::max(ta, tb) - bottom;
        AddFan(mesh, piece, [&](Vector2 p) {
            const float t = height > 0 ? Platform::Mathf::Clamp01((p.y - bottom) / height) : 1.0f;
            return Platform::Color::LerpUnclamped(bottomColor, topColor, t);
        });
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
