#include "platform/engine/Physics.h"

#include "platform/engine/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float maxSubStep = 1.0f / 60.0f;

Collider* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }
}  // namespace

struct PhysicsWorld::Listener : b2ContactListener {
    std::vector<Contact> events;
    bool ignore = false;   // bodies being removed end their contacts silently

    void BeginContact(b2Contact* contact) override { note(contact, true); }
    void EndContact(b2Contact* contact) override { note(contact, false); }

    void note(b2Contact* contact, bool begin) {
        if (ignore) return;
        Collider* a = colliderOf(contact->GetFixtureA());
        Collider* b = colliderOf(contact->GetFixtureB());
        if (a && b) events.push_back({Ref<Collider>(*a), Ref<Collider>(*b), begin});
    }
};

Collider::~Collider() {
    if (world_) world_->removeBody(*this);
}

const std::string& Collider::tag() const { return object().tag; }

namespace {
void addSensor(b2Body& body, const b2Shape& shape, const Collider& owner) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    def.density = 1;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
    body.CreateFixture(&def);
}

void setBox(b2PolygonShape& shape, Vec2 size, Vec2 offset, float scaleX, float scaleY) {
    shape.SetAsBox(std::max(0.001f, size.x * std::fabs(scaleX) / 2), std::max(0.001f, size.y * std::fabs(scaleY) / 2),
                   b2Vec2(offset.x * scaleX, offset.y * scaleY), 0);
}

void setCircle(b2CircleShape& shape, float radius, Vec2 offset, float scaleX, float scaleY) {
    shape.m_radius = std::max(0.001f, radius * std::max(std::fabs(scaleX), std::fabs(scaleY)));
    shape.m_p.Set(offset.x * scaleX, offset.y * scaleY);
}
}  // namespace

void BoxCollider::addShapeTo(b2Body& body, float scaleX, float scaleY) const {
    b2PolygonShape shape;
    setBox(shape, size, offset, scaleX, scaleY);
    addSensor(body, shape, *this);
}

void BoxCollider::resizeShape(b2Body& body, float scaleX, float scaleY) const {
    setBox(*static_cast<b2PolygonShape*>(body.GetFixtureList()->GetShape()), size, offset, scaleX, scaleY);
}

void CircleCollider::addShapeTo(b2Body& body, float scaleX, float scaleY) const {
    b2CircleShape shape;
    setCircle(shape, radius, offset, scaleX, scaleY);
    addSensor(body, shape, *this);
}

void CircleCollider::resizeShape(b2Body& body, float scaleX, float scaleY) const {
    setCircle(*static_cast<b2CircleShape*>(body.GetFixtureList()->GetShape()), radius, offset, scaleX, scaleY);
}

void Rigidbody::addImpulse(Vec2 impulse) {
    const float m = mass > 0 ? mass : 1;
    velocity = velocity + impulse * (1.0f / m);
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))), listener_(std::make_unique<Listener>()) {
    world_->SetContactListener(listener_.get());
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

bool PhysicsWorld::wantsBody(const Collider& collider) {
    const SceneObject& o = collider.object();
    return collider.enabled && !o.isTemplate() && o.live_ && o.activeInHierarchy();
}

void PhysicsWorld::removeBody(Collider& collider) {
    if (!collider.body_) return;
    listener_->ignore = true;
    world_->DestroyBody(collider.body_);
    listener_->ignore = false;
    collider.body_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::sync(Collider& collider) {
    const Transform& t = collider.object().transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    if (!collider.body_) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.allowSleep = false;
        def.fixedRotation = true;
        def.position.Set(p.x, p.y);
        collider.body_ = world_->CreateBody(&def);
        collider.world_ = this;
        collider.addShapeTo(*collider.body_, s.x, s.y);
        collider.bodyScale_ = s;
        return;
    }
    if (!(s == collider.bodyScale_)) {
        collider.resizeShape(*collider.body_, s.x, s.y);
        collider.bodyScale_ = s;
    }
    const b2Vec2 at = collider.body_->GetPosition();
    if (at.x != p.x || at.y != p.y) collider.body_->SetTransform(b2Vec2(p.x, p.y), 0);
    collider.body_->SetLinearVelocity(b2Vec2(0, 0));
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::step(const std::vector<Collider*>& colliders,
                                                      const std::vector<Rigidbody*>& bodies, float dt) {
    listener_->events.clear();
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / maxSubStep - 1e-4f)));
    const float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        for (Rigidbody* body : bodies) {
            SceneObject& o = body->object();
            if (o.isTemplate() || !o.live_ || !o.activeInHierarchy()) continue;
            Transform& t = o.transform();
            t.setPosition(t.position() + Vec3{body->velocity.x * h, body->velocity.y * h, 0});
        }
        for (Collider* collider : colliders) {
            if (wantsBody(*collider))
                sync(*collider);
            else
                removeBody(*collider);
        }
        world_->Step(h, 1, 1);
    }
    return std::move(listener_->events);
}

}  // namespace engine
