/*
 * Reads and writes single components of a rectangle transform. A setter reads the current value,
 * replaces one component and writes the whole back, so the others are kept; the matching getter
 * undoes any sign change.
 */
#include "Scripts/Ui/Extensions.h"

namespace Korvashane::Tessaline::Ui {

// Only the lower left corner's offset is written, so the right edge stays in place.
void Extensions::SetLeft(Platform::RectTransform& rt, float left) {
    auto v = rt.OffsetMin();
    rt.SetOffsetMin({left, v.y});
}
float Extensions::GetLeft(const Platform::RectTransform& rt) {
    return rt.OffsetMin().x;
}

// An inset of 20 is stored as -20, and GetRight returns 20 again.
void Extensions::SetRight(Platform::RectTransform& rt, float right) {
    auto v = rt.OffsetMax();
    rt.SetOffsetMax({-right, v.y});
}
float Extensions::GetRight(const Platform::RectTransform& rt) {
    return -rt.OffsetMax().x;
}

// An inset of 15 puts the upper corner 15 below its anchor, stored as y = -15.
void Extensions::SetTop(Platform::RectTransform& rt, float top) {
    auto v = rt.OffsetMax();
    rt.SetOffsetMax({v.x, -top});
}
float Extensions::GetTop(const Platform::RectTransform& rt) {
    return -rt.OffsetMax().y;
}

// Like the left edge, this keeps its sign: 10 is stored as 10.
void Extensions::SetBottom(Platform::RectTransform& rt, float bottom) {
    auto v = rt.OffsetMin();
    rt.SetOffsetMin({v.x, bottom});
}
float Extensions::GetBottom(const Platform::RectTransform& rt) {
    return rt.OffsetMin().y;
}

// Width and height are components of the size delta; they are not measured from the rectangle.
void Extensions::SetWidth(Platform::RectTransform& rt, float width) {
    auto v = rt.SizeDelta();
    rt.SetSizeDelta({width, v.y});
}
float Extensions::GetWidth(const Platform::RectTransform& rt) {
    return rt.SizeDelta().x;
}

void Extensions::SetHeight(Platform::RectTransform& rt, float height) {
    auto v = rt.SizeDelta();
    rt.SetSizeDelta({v.x, height});
}
float Extensions::GetHeight(const Platform::RectTransform& rt) {
    return rt.SizeDelta().y;
}

// X and y go through the anchored position, whereas SetPosZ goes through the local position.
void Extensions::SetPosX(Platform::RectTransform& rt, float x) {
    auto v = rt.AnchoredPosition();
    rt.SetAnchoredPosition({x, v.y});
}
float Extensions::GetPosX(const Platform::RectTransform& rt) {
    return rt.AnchoredPosition().x;
}

void Extensions::SetPosY(Platform::RectTransform& rt, float y) {
    auto v = rt.AnchoredPosition();
    rt.SetAnchoredPosition({v.x, y});
}
float Extensions::GetPosY(const Platform::RectTransform& rt) {
    return rt.AnchoredPosition().y;
}

// The anchored 3D position's z is the local z; x and y stay as they are.
void Extensions::SetPosZ(Platform::RectTransform& rt, float z) {
    auto p = rt.LocalPosition();
    rt.SetLocalPosition({p.x, p.y, z});
}
float Extensions::GetPosZ(const Platform::RectTransform& rt) {
    return rt.LocalPosition().z;
}

}  // namespace Korvashane::Tessaline::Ui
