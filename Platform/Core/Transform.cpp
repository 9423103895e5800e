#include "Platform/Core/Transform.h"

#include "Platform/Core/GameObject.h"

namespace Platform {

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    OnGeometryChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation.Normalized();
    OnGeometryChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    OnGeometryChanged();
}

Transform* Transform::Parent() const {
    auto* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine Transform::LocalToWorld() const {
    Affine local = Affine::TRS(LocalPosition(), _localRotation, _localScale);
    auto* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const {
    auto* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
    auto* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    auto* parent = Parent();
    return parent ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    auto* parent = Parent();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    auto* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

}  // namespace Platform
