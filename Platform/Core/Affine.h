#pragma once
// A 3D affine transform (rotation and scale matrix plus translation), enough for the object
// tree: local-to-world is the product of each level's translate-rotate-scale.
#include "Platform/Core/Quaternion.h"
#include "Platform/Core/Vector3.h"

namespace Platform {

struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    static Affine Identity() { return {}; }
    static Affine TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);

    Affine operator*(const Affine& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Identity when the matrix cannot be inverted (a scale of zero).
    Affine Inverse() const;
};

}  // namespace Platform
