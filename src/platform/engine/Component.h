#pragma once

namespace engine {

class SceneObject;
class Transform;

// Anything attached to a scene object. Components are created only through SceneObject::add<T>() and live
// exactly as long as their object. They are copied when a template is instantiated.
class Component {
public:
    Component() = default;
    Component(const Component&) : owner_(nullptr) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;

private:
    friend class SceneObject;
    friend class ObjectRegistry;
    SceneObject* owner_ = nullptr;
};

}  // namespace engine
