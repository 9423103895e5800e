#pragma once
// A count badge: an icon while there is nothing to count, the number otherwise.
#include <cstdint>

#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Text.h"

namespace Korvashane::Tessaline::Features::Game {

class IndicatorView : public Platform::Component {
public:
    IndicatorView() = default;
    IndicatorView(const IndicatorView&) = default;

    void SetParts(Platform::ObjectRef<Platform::GameObject> icon,
                  Platform::ObjectRef<Platform::UI::Text> numberText);

    // The icon for 0 or less, the label above; the label's text is always the number.
    void SetNumber(std::int32_t number);

private:
    Platform::ObjectRef<Platform::GameObject> _icon;
    Platform::ObjectRef<Platform::UI::Text> _numberText;
};

}  // namespace Korvashane::Tessaline::Features::Game
