/*
 * Builds the mesh for a sprite or plain rectangle, whole or partly filled. The setters store a
 * value and mark the vertices dirty; the geometry is made later, when Graphic::GetMesh calls
 * OnPopulateMesh. That takes the rectangle from DrawRect and emits nothing, one quad, or the fan
 * from PopulateRadial.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"

namespace Platform::UI {

// The mesh depends on the sprite too, since DrawRect uses its proportions.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}
// Stored unchecked: linear fills treat 1 as the far side and other values as the near one, while
// the radial fill clamps to 0..3.
void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // NaN counts as empty. If stored, it would fail both the full and the empty test in
    // OnPopulateMesh and end up in the vertices.
    float clamped = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    if (clamped == _fillAmount) return;
    _fillAmount = clamped;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

// Does nothing without a sprite. The new size needs no dirty call, as GetMesh compares rectangles.
void Image::SetNativeSize() {
    if (!_sprite) return;
    auto& rt = GetRectTransform();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, _sprite->Size().x);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, _sprite->Size().y);
}

Rect Image::DrawRect() const {
    Rect r = GetRectTransform().GetRect();
    // Empty sizes return early, which keeps the ratios below from dividing by zero.
    if (!_preserveAspect || !_sprite || r.width <= 0 || r.height <= 0) return r;
    if (_sprite->Size().x <= 0 || _sprite->Size().y <= 0) return r;
    float spriteRatio = _sprite->Size().x / _sprite->Size().y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = GetRectTransform().Pivot();
    // A relatively wider sprite keeps the full width and loses height: 200 by 100 in a 100 by 100
    // rectangle gives h = 50, and a pivot of 0.5 moves y up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(Mesh& mesh) const {
    Rect r = DrawRect();
    Color color = GetColor();
    // The fill amount matters just for the Filled type.
    if (_type == ImageType::Simple || _fillAmount >= 1) {
        mesh.AddQuad(r.Min(), r.Max(), color);
        return;
    }
    if (_fillAmount <= 0) return;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    Vector2 mn = r.Min(), mx = r.Max();
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            if (_fillOrigin == 1) {
                // Position and texture are cut by the same fraction, so the sprite is revealed,
                // not squeezed: width 200 at 0.25 leaves the right 50 units, with u from 0.75 to
                // 1.
                mn.x = mx.x - r.width * _fillAmount;
                uvMin.x = 1 - _fillAmount;
            } else {
                mx.x = mn.x + r.width * _fillAmount;
                uvMax.x = _fillAmount;
            }
            mesh.AddQuad(mn, mx, color, uvMin, uvMax);
            return;
        case FillMethod::Vertical:
            if (_fillOrigin == 1) {
                mn.y = mx.y - r.height * _fillAmount;
                uvMin.y = 1 - _fillAmount;
            } else {
                mx.y = mn.y + r.height * _fillAmount;
                uvMax.y = _fillAmount;
            }
            mesh.AddQuad(mn, mx, color, uvMin, uvMax);
            return;
        case FillMethod::Radial360:
            PopulateRadial(mesh, r, color);
            return;
    }
}

void Image::PopulateRadial(Mesh& mesh, Rect r, Color color) const {
    // A fan from the centre, sweeping from the origin side; points lie on the rectangle's edge.
    static constexpr float kStartAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStartAngles[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise with y up, so a clockwise sweep is negative.
    float sweep = 360.0f * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    Vector2 c = r.Center();
    Vector2 half = r.Size() / 2;
    // Follows a ray from the centre to whichever side it meets first. With half sizes 50 and 25 at
    // 45 degrees, tx is about 70.7 and ty 35.4, so the point lies 25 right and 25 up. The huge
    // value rules out a side the ray runs parallel to.
    auto edgePoint = [&](float degrees) {
        float a = degrees * Mathf::Deg2Rad;
        float dx = std::cos(a), dy = std::sin(a);
        float tx = dx != 0 ? half.x / std::fabs(dx) : 1e30f;
        float ty = dy != 0 ? half.y / std::fabs(dy) : 1e30f;
        float t = std::min(tx, ty);
        return Vector2(c.x + dx * t, c.y + dy * t);
    };
    auto uvOf = [&](Vector2 p) {
        return Vector2(r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0);
    };
    int centre = mesh.AddVertex(c, color, {0.5f, 0.5f});
    // Steps span at most 3 degrees: a quarter sweep of 90 makes 30 triangles.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3.0f)));
    int previous = -1;
    // Includes both ends, so there is one more edge point than triangles; the first has no
    // predecessor to join.
    for (int i = 0; i <= steps; ++i) {
        Vector2 p = edgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        int v = mesh.AddVertex(p, color, uvOf(p));
        if (previous >= 0) mesh.AddTriangle(centre, previous, v);
        previous = v;
    }
}

}  // namespace Platform::UI
