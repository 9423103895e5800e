#pragma once
// Headless runs: nothing is drawn, but the frame still builds what would be drawn, so a
// headless frame costs what the tree costs.
#include <cstddef>

#include "Platform/Render/IRenderer.h"

namespace Platform::Render {

class NullRenderer final : public IRenderer {
public:
    void RenderFrame() override;
    std::size_t LastItemCount() const { return _lastItemCount; }

private:
    std::size_t _lastItemCount = 0;
};

}  // namespace Platform::Render
