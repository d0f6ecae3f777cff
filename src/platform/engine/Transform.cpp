/*
 * Composes world position, scale and rotation by walking up the parent links on every call, so
 * nothing is cached and a change to a parent shows at once. Writing a world position runs the same
 * steps backwards into the local one.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
Vec3 rotated(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
float divided(float value, float by, float fallback) { return by == 0 ? fallback : value / by; }
}  // namespace

Vec3 Transform::position() const {
    if (!parent_) return localPosition;
    const Transform& p = parent_->transform();
    // Scale, then rotate, then offset: under a parent at (10, 0) with scale 2 and rotation 90,
    // local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return p.position() + rotated(localPosition.scaled(p.lossyScale()), p.rotation());
}

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Transform& p = parent_->transform();
    const Vec3 d = rotated(world - p.position(), -p.rotation());
    const Vec3 s = p.lossyScale();
    // An x or y scale of 0 cannot be inverted, so that axis keeps its old local value.
    localPosition = {divided(d.x, s.x, localPosition.x), divided(d.y, s.y, localPosition.y),
                     divided(d.z, s.z, d.z)};
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->transform().lossyScale().scaled(localScale) : localScale;
}

float Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() + localRotation : localRotation;
}

void Transform::setParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so an object is also refused as its own parent; a
    // cycle would make the recursive getters endless.
    for (SceneObject* p = parent; p; p = p->transform().parent_) {
        if (p == owner_) {
            logError("cannot make \"" + owner_->name + "\" a child of its own descendant");
            return;
        }
    }
    // Both values depend on the old parent chain and must be read before the links change.
    const Vec3 world = position();
    const bool wasActive = owner_->activeInHierarchy();
    if (parent_) std::erase(parent_->transform().children_, owner_);
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(owner_);
    if (worldPositionStays) setPosition(world);
    owner_->runtime().reparented(*owner_, wasActive);
}

}  // namespace engine
