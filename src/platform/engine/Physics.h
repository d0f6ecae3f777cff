#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class SceneObject;

// A trigger area. Every collider is a sensor: it reports touching, it never pushes.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other), offset(other.offset), enabled(other.enabled) {}
    ~Collider() override;

    Vec2 offset{0, 0};
    bool enabled = true;

    const std::string& tag() const;

protected:
    friend class PhysicsWorld;
    // Adds the shape at the given object scale, or resizes the one it added before.
    virtual void addShapeTo(b2Body& body, float scaleX, float scaleY) const = 0;
    virtual void resizeShape(b2Body& body, float scaleX, float scaleY) const = 0;
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Vec3 bodyScale_{0, 0, 0};
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    void addShapeTo(b2Body& body, float scaleX, float scaleY) const override;
    void resizeShape(b2Body& body, float scaleX, float scaleY) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void addShapeTo(b2Body& body, float scaleX, float scaleY) const override;
    void resizeShape(b2Body& body, float scaleX, float scaleY) const override;
};

// Gives the object a velocity of its own: impulses change it by impulse / mass, the physics step moves the
// object. Objects without one follow their transform.
class Rigidbody : public Component {
public:
    float mass = 1;
    Vec2 velocity{0, 0};

    void addImpulse(Vec2 impulse);
};

// The Box2D world behind the trigger areas. Bodies are made and removed as colliders become active or not;
// touching starts and ends are queued during the step and delivered after it, so handlers may destroy
// either object.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool begin;
    };

    // Moves objects with a rigidbody by their velocity, brings every body in line with its object and
    // steps, in sub-steps of at most 1/60 s; returns the touching starts and ends seen, in order.
    std::vector<Contact> step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies,
                              float dt);
    void removeBody(Collider& collider);
    int bodyCount() const;

private:
    struct Listener;
    void sync(Collider& collider);
    static bool wantsBody(const Collider& collider);
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace engine
