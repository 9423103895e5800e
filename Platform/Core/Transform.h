#pragma once
// Position, rotation and scale of an object relative to its parent. World values are derived
// through the parent chain on each read; setting one writes the local value that yields it.
#include "Platform/Core/Affine.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Quaternion.h"
#include "Platform/Core/Vector3.h"

namespace Platform {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain (exact while rotations are about z only).
    Vector3 LossyScale() const;

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Transform* Parent() const;

protected:
    // Called after any change that may move or resize this object or its descendants.
    virtual void OnGeometryChanged() {}

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

}  // namespace Platform
