/*
 * Builds a mesh of evenly spaced rays around the rectangle's centre. The setters store a value and
 * mark the vertices dirty only if it changed, and OnPopulateMesh then builds the rays from the
 * stored fields. Without a sprite the base graphic's own mesh is used.
 */
#include "Scripts/Features/Game/Widgets/SunshineView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Mathf.h"
#include "Platform/Core/RectTransform.h"

namespace Korvashane::Tessaline::Features::Game {

void SunshineView::SetShineSprite(std::shared_ptr<Platform::UI::Sprite> value) {
    if (value == m_ShineSprite)
        return;
    m_ShineSprite = std::move(value);
    SetVerticesDirty();
}

void SunshineView::SetShineCount(std::int32_t value) {
    if (value == m_ShineCount)
        return;
    m_ShineCount = value;
    SetVerticesDirty();
}

void SunshineView::SetShineWidth(float value) {
    if (value == m_ShineWidth)
        return;
    m_ShineWidth = value;
    SetVerticesDirty();
}

void SunshineView::SetInnerRadius(float value) {
    // This divides the outer radius, so a larger value brings the rays closer to the centre. The
    // floor of 1 keeps the inner end from passing the outer one and rules out a division by zero.
    // Raising comes before the comparison, so 0.5 on a stored 1 causes no rebuild.
    value = std::max(1.0f, value);
    if (value == m_InnerRadius)
        return;
    m_InnerRadius = value;
    SetVerticesDirty();
}

void SunshineView::SetColorAlpha(float value) {
    if (value == m_ColorAlpha)
        return;
    m_ColorAlpha = value;
    SetVerticesDirty();
}

void SunshineView::SetOffset(Platform::Vector2 value) {
    if (value == m_Offset)
        return;
    m_Offset = value;
    SetVerticesDirty();
}

Platform::Vector3 SunshineView::CalculateCirclePoint(float radius, float cx, float cy, float angle) {
    // The angle is in radians. Truncation goes towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    return {std::trunc(cx + radius * std::cos(angle)), std::trunc(cy + radius * std::sin(angle)), 0};
}

void SunshineView::OnPopulateMesh(Platform::UI::Mesh& mesh) const {
    if (!m_ShineSprite) {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    // Our sprites carry no border insets, so the drawing rectangle is the graphic's own.
    const auto rect = GetRectTransform().GetRect();
    auto color = GetColor();
    // Scales the graphic's own alpha: 0.8 with m_ColorAlpha 0.5 gives 0.4.
    color.a *= m_ColorAlpha;
    // Cleared before the count is checked, so no rays means an empty mesh; the check also guards
    // the division by the count below.
    mesh.Clear();
    if (m_ShineCount <= 0)
        return;
    // The rays turn about the rectangle's centre: the mesh is in local space, so the object's
    // place on the screen must not move them again.
    const Platform::Vector2 centre = rect.Center() + m_Offset;
    // Only the width sets the radii: a width of 600 with m_InnerRadius 6 gives 300 and 50.
    const float outer = rect.width / 2;
    const float inner = outer / m_InnerRadius;
    const float step = 360.0f / static_cast<float>(m_ShineCount);
    auto point = [&](float radius, float degrees) {
        const float a = degrees * Platform::Mathf::Deg2Rad;
        return Platform::Vector2{std::trunc(centre.x + radius * std::cos(a)),
                                 std::trunc(centre.y + radius * std::sin(a))};
    };
    for (std::int32_t i = 1; i <= m_ShineCount; ++i) {
        // The width is a half angle in degrees: 10 rays of width 1 put the first between 35 and 37
        // degrees.
        const float a1 = step * static_cast<float>(i) - m_ShineWidth;
        const float a2 = step * static_cast<float>(i) + m_ShineWidth;
        const int v0 = mesh.AddVertex(point(inner, a1), color, {0, 0});
        const int v1 = mesh.AddVertex(point(outer, a1), color, {0, 1});
        const int v2 = mesh.AddVertex(point(outer, a2), color, {1, 1});
        const int v3 = mesh.AddVertex(point(inner, a2), color, {1, 0});
        // Both triangles share the edge v0 to v2 and are wound the same way.
        mesh.AddTriangle(v1, v0, v2);
        mesh.AddTriangle(v0, v3, v2);
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
