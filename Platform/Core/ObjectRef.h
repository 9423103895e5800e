#pragma once
// A weak handle to an object or a component: it answers null once the target is destroyed
// (at the end of the frame of its Destroy) or released. References across the tree use it.
// Copied by GameObject::Instantiate, a handle to something inside the copied subtree points
// to the copy of it.
#include <memory>
#include <type_traits>

#include "Platform/Core/CloneContext.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    ObjectRef(const std::shared_ptr<T>& target) : _target(target) {}  // NOLINT
    ObjectRef(T* target) {  // NOLINT
        if (target) _target = std::static_pointer_cast<T>(SharedOf(*target));
    }
    ObjectRef(T& target) : ObjectRef(&target) {}  // NOLINT
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    ObjectRef(const ObjectRef<U>& other) : _target(other.Lock()) {}  // NOLINT

    ObjectRef(const ObjectRef& other) : _target(other._target) { Register(); }
    ObjectRef(ObjectRef&& other) noexcept : _target(std::move(other._target)) { Register(); }
    ObjectRef& operator=(const ObjectRef& other) {
        _target = other._target;
        Register();
        return *this;
    }
    ObjectRef& operator=(ObjectRef&& other) noexcept {
        _target = std::move(other._target);
        Register();
        return *this;
    }
    ~ObjectRef() {
        if (auto* ctx = detail::CloneContext::Current()) ctx->RemoveFixup(this);
    }

    // The target while it is alive, else null.
    T* Get() const {
        auto locked = _target.lock();
        return locked && locked->IsAlive() ? locked.get() : nullptr;
    }
    std::shared_ptr<T> Lock() const {
        auto locked = _target.lock();
        return locked && locked->IsAlive() ? locked : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { _target.reset(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return !a._target.owner_before(b._target) && !b._target.owner_before(a._target);
    }

private:
    static std::shared_ptr<void> SharedOf(T& target) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return std::dynamic_pointer_cast<T>(static_cast<Component&>(target).shared_from_this());
        } else {
            return target.shared_from_this();
        }
    }

    void Register() {
        auto* ctx = detail::CloneContext::Current();
        if (!ctx) return;
        ctx->AddFixup(this, [this, ctx] {
            auto original = _target.lock();
            if (!original) return;
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto copy = ctx->CopyOf(static_cast<const Component*>(original.get())))
                    _target = std::dynamic_pointer_cast<T>(copy);
            } else {
                if (auto copy = ctx->CopyOf(original.get())) _target = copy;
            }
        });
    }

    std::weak_ptr<T> _target;
};

}  // namespace Platform
