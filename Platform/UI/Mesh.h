/*
 * Keeps shared vertices in one list and triangles in another, as three vertex indices each.
 * Vertices go in first, since AddTriangle takes the indices AddVertex returns; AddQuad does both
 * steps for a rectangle.
 */
#pragma once
// Coloured, optionally textured triangles in an object's local space.
#include <cstdint>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Core/Vector2.h"

namespace Platform::UI {

struct UIVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

class Mesh {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int AddVertex(Vector2 position, Color color, Vector2 uv = {}) {
        _vertices.push_back({position, color, uv});
        return static_cast<int>(_vertices.size()) - 1;
    }
    // Pass indices returned since the last Clear, which starts the numbering at 0 again.
    void AddTriangle(int a, int b, int c) {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }
    // Corners counter-clockwise from the lower left.
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
        int a = AddVertex(min, color, uvMin);
        int b = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
        int c = AddVertex(max, color, uvMax);
        int d = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
        // Splits the quad along the diagonal from min to max; in an empty mesh the triangles are 0
        // 1 2 and 0 2 3.
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    std::vector<UIVertex>& Vertices() { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    // Vertices without a triangle still count as empty.
    bool Empty() const { return _indices.empty(); }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Platform::UI
