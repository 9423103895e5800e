#include "Platform/UI/Graphic.h"

#include "Platform/Core/GameObject.h"

namespace Platform::UI {

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

const Mesh& Graphic::GetMesh() const {
    // Sizes may change without a notification reaching us (a parent resized while inactive).
    Rect rect = GetRectTransform().GetRect();
    if (_dirty || !(rect == _meshRect)) {
        _meshRect = rect;
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        _dirty = false;
    }
    return _mesh;
}

void Graphic::OnPopulateMesh(Mesh& mesh) const {
    Rect r = GetRectTransform().GetRect();
    mesh.AddQuad(r.Min(), r.Max(), _color);
}

}  // namespace Platform::UI
