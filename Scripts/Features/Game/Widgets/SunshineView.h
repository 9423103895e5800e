#pragma once
// A graphic that draws rays around its centre (behind rewards and completed screens).
#include <cstdint>
#include <memory>

#include "Platform/Core/Vector2.h"
#include "Platform/Core/Vector3.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace Korvashane::Tessaline::Features::Game {

class SunshineView : public Platform::UI::Graphic {
public:
    SunshineView() = default;
    SunshineView(const SunshineView&) = default;

    std::shared_ptr<Platform::UI::Sprite> shineSprite() const { return m_ShineSprite; }
    void SetShineSprite(std::shared_ptr<Platform::UI::Sprite> value);
    std::int32_t shineCount() const { return m_ShineCount; }
    void SetShineCount(std::int32_t value);
    float shineWidth() const { return m_ShineWidth; }
    void SetShineWidth(float value);
    float innerRadius() const { return m_InnerRadius; }
    // Raised to at least 1.
    void SetInnerRadius(float value);
    float colorAlpha() const { return m_ColorAlpha; }
    void SetColorAlpha(float value);
    Platform::Vector2 offset() const { return m_Offset; }
    void SetOffset(Platform::Vector2 value);

    // The sprite's texture; none draws the plain (white) colour.
    std::shared_ptr<Platform::UI::Sprite> MainTexture() const override { return m_ShineSprite; }

    // A point on the circle, each coordinate truncated to a whole number.
    static Platform::Vector3 CalculateCirclePoint(float radius, float cx, float cy, float angle);

protected:
    void OnPopulateMesh(Platform::UI::Mesh& mesh) const override;

private:
    std::shared_ptr<Platform::UI::Sprite> m_ShineSprite;
    std::int32_t m_ShineCount = 10;
    float m_ShineWidth = 1;
    float m_InnerRadius = 6;
    float m_ColorAlpha = 1;
    Platform::Vector2 m_Offset;
};

}  // namespace Korvashane::Tessaline::Features::Game
