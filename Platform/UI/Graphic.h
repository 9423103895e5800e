#pragma once
// Something drawn on a canvas: a colour, whether pointers hit it, and its triangles in local
// space. The mesh is rebuilt only after SetVerticesDirty() or a change of the rectangle.
#include <memory>

#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Rect.h"
#include "Platform/UI/Mesh.h"

namespace Platform::UI {

class Sprite;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other) : Component(other), _color(other._color), _raycastTarget(other._raycastTarget) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    void SetVerticesDirty() { _dirty = true; }
    // The triangles, colours and texture coordinates to draw (local space, colour applied).
    const Mesh& GetMesh() const;
    // The texture the mesh samples; none draws plain colour.
    virtual std::shared_ptr<Sprite> MainTexture() const { return nullptr; }

protected:
    // Default: the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(Mesh& mesh) const;
    void OnRectTransformDimensionsChange() override { _dirty = true; }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    mutable bool _dirty = true;
    mutable Rect _meshRect;
    mutable Mesh _mesh;
};

}  // namespace Platform::UI
