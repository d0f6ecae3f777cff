#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace engine {

class SceneObject;

// Position, scale and rotation (degrees about the depth axis) relative to the parent; world values compose
// through the parents.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    SceneObject* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays, as re-parenting in the editor would.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject& object() const { return *owner_; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class ObjectRegistry;
    SceneObject* owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
};

}  // namespace engine
