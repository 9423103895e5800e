#pragma once
// Which renderer draws the frames: attached to the loop's Render phase.
#include <memory>

#include "Platform/Render/IRenderer.h"

namespace Platform::Render {

class RenderDriver {
public:
    // Null stops drawing.
    static void Use(std::shared_ptr<IRenderer> renderer);
    static std::shared_ptr<IRenderer> Current();
};

}  // namespace Platform::Render
