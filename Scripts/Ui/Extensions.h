#pragma once
// Edge, size and position helpers on a rectangle transform. Offsets are those of its corners
// relative to its anchors; right and top are measured inwards, so they carry a minus sign.
#include "Platform/Core/RectTransform.h"

namespace Korvashane::Tessaline::Ui {

class Extensions {
public:
    static void SetLeft(Platform::RectTransform& rectTransform, float left);
    static float GetLeft(const Platform::RectTransform& rectTransform);
    static void SetRight(Platform::RectTransform& rectTransform, float right);
    static float GetRight(const Platform::RectTransform& rectTransform);
    static void SetTop(Platform::RectTransform& rectTransform, float top);
    static float GetTop(const Platform::RectTransform& rectTransform);
    static void SetBottom(Platform::RectTransform& rectTransform, float bottom);
    static float GetBottom(const Platform::RectTransform& rectTransform);
    static void SetWidth(Platform::RectTransform& rectTransform, float width);
    static float GetWidth(const Platform::RectTransform& rectTransform);
    static void SetHeight(Platform::RectTransform& rectTransform, float height);
    static float GetHeight(const Platform::RectTransform& rectTransform);
    static void SetPosX(Platform::RectTransform& rectTransform, float x);
    static float GetPosX(const Platform::RectTransform& rectTransform);
    static void SetPosY(Platform::RectTransform& rectTransform, float y);
    static float GetPosY(const Platform::RectTransform& rectTransform);
    static void SetPosZ(Platform::RectTransform& rectTransform, float z);
    static float GetPosZ(const Platform::RectTransform& rectTransform);
};

}  // namespace Korvashane::Tessaline::Ui
