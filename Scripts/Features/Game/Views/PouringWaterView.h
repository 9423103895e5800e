#pragma once
// The stream of water from a pouring bottle's mouth; hidden except while its bottle pours.
#include <cstdint>

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class PouringWaterView : public View {
public:
    PouringWaterView() = default;
    PouringWaterView(const PouringWaterView&) = default;

    void SetParts(Platform::ObjectRef<Platform::UI::Image> water,
                  Platform::ObjectRef<Platform::UI::Image> pivot,
                  Platform::ObjectRef<Platform::RectTransform> waterTransform);

    // Both images take the palette colour of the id (magenta for an unknown one).
    void SetColorId(std::int32_t colorId);

    const Platform::ObjectRef<Platform::UI::Image>& Water() const { return _water; }

private:
    Platform::ObjectRef<Platform::UI::Image> _water;
    Platform::ObjectRef<Platform::UI::Image> _pivot;
    Platform::ObjectRef<Platform::RectTransform> _waterTransform;
};

}  // namespace Korvashane::Tessaline::Features::Game
