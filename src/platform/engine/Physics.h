#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2DynamicTree;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class SceneObject;
struct ColliderShape;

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
    // The area at the given object scale, around the object's position.
    virtual void shapeAt(ColliderShape& shape, float scaleX, float scaleY) const = 0;
    int area_ = -1;   // the world's record of this collider's area, -1 for none
    PhysicsWorld* world_ = nullptr;
    Vec3 bodyScale_{0, 0, 0};
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    void shapeAt(ColliderShape& shape, float scaleX, float scaleY) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void shapeAt(ColliderShape& shape, float scaleX, float scaleY) const override;
};

// Gives the object a velocity of its own: impulses change it by impulse / mass, the physics step moves the
// object. Objects without one follow their transform.
class Rigidbody : public Component {
public:
    float mass = 1;
    Vec2 velocity{0, 0};

    void addImpulse(Vec2 impulse);
};

// The trigger areas on Box2D's dynamic tree. Nothing here pushes or bounces, so there is no solver: the tree
// finds the pairs whose boxes are near and Box2D's overlap test tells which of them touch. Areas are made
// and removed as colliders become active or not; touching starts and ends are queued during the step and
// delivered after it, so handlers may destroy either object. An area removed ends its touches silently.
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

    // Moves objects with a rigidbody by their velocity, brings every area in line with its object and
    // tests for touching, in sub-steps of at most 1/60 s; returns the touching starts and ends seen, in order.
    std::vector<Contact> step(const std::vector<Collider*>& colliders, const std::vector<Rigidbody*>& bodies,
                              float dt);
    void removeBody(Collider& collider);

    // Areas in the world.
    int bodyCount() const;

private:
    struct Area;
    struct Pair;
    void sync(Collider& collider);
    void findNewPairs();
    void testPairs(std::vector<Contact>& events);
    static bool wantsBody(const Collider& collider);
    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Area> areas_;
    std::vector<int> freeAreas_;
    std::vector<int> moved_;
    std::vector<Pair> pairs_;
    std::uint32_t nextId_ = 1;
};

}  // namespace engine
