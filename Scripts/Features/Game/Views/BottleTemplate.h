#pragma once
// A bottle style as the resources describe it ("Bottles/<id>": sprites, the shape of the tube
// and its inside, and the tuning values of the views), and the builder of its object tree.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Core/Color.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Core/Vector3.h"

namespace Korvashane::Tessaline::Features::Game {

class BottleView;
class WaterView;

class BottleTemplate {
public:
    static constexpr const char* DefaultId = "Bottle_01";

    // Edges in units of the bottle's rectangle, from its upper-left corner.
    struct Edges {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Platform::Vector2 size{170, 480};
    std::string bodySprite, glossSprite, cutLineSprite, streamSprite, streamPivotSprite, confettiSprite,
        hiddenMarkSprite, addBottleSprite, badgeSprite;
    Edges tube, interior, waterContainer;
    Platform::Color renderGhostColor{1, 1, 1, 0.3f};
    Platform::Vector3 pouringWaterOffset;
    Platform::Vector2 pivotPouringLeftPosition{0, 1}, pivotPouringRightPosition{1, 1},
        pivotNormalPosition{0.5f, 0};
    Platform::Vector2 pouringAngleMinMax{60, 95};
    Platform::Vector3 pouringOutOffset{0, 540, 0};
    Platform::Vector2 pouringWaterDurationMinMax{0.4f, 1.0f};
    float rotationOffetMax = 90;
    float renderSizeOffset = 0;
    float renderFillOffset = 0;
    float cutLineHightOffset = 0;
    Platform::Vector2 selectionOffset{0, 60};
    Platform::Vector2 maxWaveSize{0, 16};
    Platform::Color hiddenWaterColor{0.22f, 0.24f, 0.32f, 1};
    Platform::Color hiddenIndicatorColor{1, 1, 1, 1};

    // The style "Bottles/<id>"; none (logged) when the id is refused, the file is missing or
    // it does not describe a bottle.
    static std::optional<BottleTemplate> Load(std::string_view id);
    static std::optional<BottleTemplate> FromJson(const nlohmann::ordered_json& json, std::string& error);

    // A bottle view's object tree under `parent` (inactive parents keep it dormant).
    std::shared_ptr<BottleView> BuildBottleView(Platform::GameObject* parent,
                                                const std::string& name = "Bottle") const;
    // A water view's object tree under `parent`.
    std::shared_ptr<WaterView> BuildWaterView(Platform::GameObject* parent) const;
};

}  // namespace Korvashane::Tessaline::Features::Game
