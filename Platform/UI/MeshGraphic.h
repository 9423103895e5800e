#pragma once
// Triangles given by code, in local space, each vertex with its own colour; the graphic's
// colour tints them all. Water layers and other shapes are drawn with it.
#include "Platform/UI/Graphic.h"

namespace Platform::UI {

class MeshGraphic : public Graphic {
public:
    MeshGraphic() = default;
    MeshGraphic(const MeshGraphic&) = default;

    const Mesh& Shape() const { return _shape; }
    void SetShape(Mesh mesh) {
        _shape = std::move(mesh);
        SetVerticesDirty();
    }

protected:
    void OnPopulateMesh(Mesh& mesh) const override {
        mesh = _shape;
        for (auto& v : mesh.Vertices()) v.color = v.color * GetColor();
    }

private:
    Mesh _shape;
};

}  // namespace Platform::UI
