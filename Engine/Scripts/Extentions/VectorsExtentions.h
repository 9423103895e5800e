/*
 * Replaces not-a-number vectors and quaternions with a chosen fallback, builds vectors from single
 * numbers, and maps one component through a function. Everything is static and takes its vector by
 * value, so the caller's vector is unchanged and calls can be chained.
 */
#pragma once
// Vector helpers. The not-a-number guards test only x, which is enough for vectors produced
// by one failed computation (every component fails together).
#include <cmath>
#include <utility>

#include "Platform/Core/Quaternion.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Core/Vector3.h"

namespace Korvashane::Engine::Extentions {

class VectorsExtentions {
public:
    // The guards replace the whole vector, not just the failed component, and return any vector
    // whose x is a number as it came.
    static Platform::Vector3 NanToZero(Platform::Vector3 v) { return std::isnan(v.x) ? Platform::Vector3::Zero() : v; }
    static Platform::Vector3 NanTo360(Platform::Vector3 v) { return std::isnan(v.x) ? Platform::Vector3(360, 360, 360) : v; }
    static Platform::Vector3 NanToTinyOne(Platform::Vector3 v) {
        return std::isnan(v.x) ? Platform::Vector3(0.01f, 0.01f, 0.01f) : v;
    }
    static Platform::Vector3 NanToOne(Platform::Vector3 v) { return std::isnan(v.x) ? Platform::Vector3::One() : v; }
    static Platform::Quaternion NanToIdentity(Platform::Quaternion q) { return std::isnan(q.x) ? Platform::Quaternion() : q; }

    static Platform::Vector2 ToVector2(float f) { return {f, f}; }
    static Platform::Vector3 ToVector3(float f) { return {f, f, f}; }
    // Keeps x and y and supplies the missing depth, 0 unless given.
    static Platform::Vector3 ToVector3(Platform::Vector2 target, float z = 0) { return {target.x, target.y, z}; }
    static Platform::Vector3 ToVectorX(float f) { return {f, 0, 0}; }
    static Platform::Vector3 ToVectorY(float f) { return {0, f, 0}; }
    static Platform::Vector3 ToVectorZ(float f) { return {0, 0, f}; }

    // The With functions call action once with the old component and store what it returns,
    // leaving the others alone: WithY on (1, 2, 3) with a doubling function gives (1, 4, 3). The
    // overload follows from the vector's type, so a Vector2 stays a Vector2.
    template <typename F>
    static Platform::Vector2 WithX(Platform::Vector2 v, F&& action) {
        v.x = action(v.x);
        return v;
    }
    template <typename F>
    static Platform::Vector2 WithY(Platform::Vector2 v, F&& action) {
        v.y = action(v.y);
        return v;
    }
    template <typename F>
    static Platform::Vector3 WithX(Platform::Vector3 v, F&& action) {
        v.x = action(v.x);
        return v;
    }
    template <typename F>
    static Platform::Vector3 WithY(Platform::Vector3 v, F&& action) {
        v.y = action(v.y);
        return v;
    }
    template <typename F>
    static Platform::Vector3 WithZ(Platform::Vector3 v, F&& action) {
        v.z = action(v.z);
        return v;
    }
};

}  // namespace Korvashane::Engine::Extentions
