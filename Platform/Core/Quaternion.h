#pragma once
// A rotation. Euler angles are in degrees, applied z, then x, then y (the engine convention
// the game's layouts assume); the game itself only turns about z.
#include <string>

#include "Platform/Core/Vector3.h"

namespace Platform {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Each angle in [0, 360).
    Vector3 EulerAngles() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const;
    Quaternion Normalized() const;

    static float Dot(const Quaternion& a, const Quaternion& b);
    // Degrees between the two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Normalised linear interpolation, t limited to 0..1, along the shorter way.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

    bool operator==(const Quaternion&) const = default;
    std::string ToString() const;
};

}  // namespace Platform
