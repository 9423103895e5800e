#pragma once
#include <string_view>

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

// The screen's background image, chosen by background style id.
class BackgroundView : public View {
public:
    static constexpr const char* DefaultBackgroundId = "Background_01";

    BackgroundView() = default;
    BackgroundView(const BackgroundView&) = default;

    void SetImage(Platform::ObjectRef<Platform::UI::Image> image) { _image = std::move(image); }
    // Shows "Backgrounds/<id>"; an id that may not name a resource is refused with a warning
    // and the default background is shown.
    void SetBackgroundId(std::string_view backgroundId);

private:
    Platform::ObjectRef<Platform::UI::Image> _image;
};

}  // namespace Korvashane::Tessaline::Features::Game
