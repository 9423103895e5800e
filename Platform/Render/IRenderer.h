#pragma once
// Draws the object tree once per frame (the Render phase).
namespace Platform::Render {

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void RenderFrame() = 0;
};

}  // namespace Platform::Render
