/*
 * Turns a background style id into a sprite path; an id must pass ResourceIds::IsValid before it
 * becomes part of that path.
 */
#include "Scripts/Features/Game/Widgets/BackgroundView.h"

#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Features/Game/Views/BottleTemplate.h"
#include "Scripts/Features/Game/Views/ResourceIds.h"
#include "Scripts/Ui/UIExtentions.h"

namespace Korvashane::Tessaline::Features::Game {

void BackgroundView::SetBackgroundId(std::string_view backgroundId) {
    std::string id(backgroundId);
    if (!ResourceIds::IsValid(id)) {
        Platform::Log::Warning("Background id refused, the default background is used: \"" + id + "\"");
        id = DefaultBackgroundId;
    }
    // After a refusal the path is "Backgrounds/Background_01".
    Ui::UIExtentions::SetImageResource(_image.Get(), "Backgrounds/" + id);
}

}  // namespace Korvashane::Tessaline::Features::Game
