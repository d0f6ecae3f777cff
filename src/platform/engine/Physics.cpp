#include "platform/engine/Physics.h"

#include "platform/engine/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float maxSubStep = 1.0f / 60.0f;
// Boxes go into the tree this much larger on each side (the tree adds its own margin and a lead in the
// direction of motion): an area then moves for several frames before its box must be placed anew.
constexpr float treeMargin = 0.4f;
constexpr float largestLead = 4;
}  // namespace

// Every area is an upright box with rounded corners: a circle is a box of no size, rounded by its radius, and
// a box is rounded as Box2D rounds its polygons. Objects never turn their areas, so this is all there is.
struct ColliderShape {
    b2Vec2 centre{0, 0};   // from the object's position
    b2Vec2 half{0, 0};
    float radius = 0;
};

// One collider's area: where it stands, its shape there, and its leaf in the tree. The id is never reused,
// so a pair can tell that one of its areas has gone even when the slot serves another collider.
struct PhysicsWorld::Area {
    Collider* collider = nullptr;
    std::uint32_t id = 0;
    int leaf = -1;
    b2Vec2 at{0, 0};
    ColliderShape shape;
    bool moved = false;
    // The ids of the areas it is paired with: a handful, so a scan answers sooner than a shared hash set.
    std::vector<std::uint32_t> partners;

    bool pairedWith(std::uint32_t other) const { return std::find(partners.begin(), partners.end(), other) != partners.end(); }
    void unpair(std::uint32_t other) { std::erase(partners, other); }
};

// Two areas whose boxes in the tree meet; `touching` is what was last reported for them.
struct PhysicsWorld::Pair {
    int a, b;
    std::uint32_t idA, idB;
    bool touching = false;
};

namespace {
// Two rounded boxes touch when the gap between their cores is less than their radii together (with
// Box2D's own tolerance).
bool overlapping(const ColliderShape& a, const b2Vec2& atA, const ColliderShape& b, const b2Vec2& atB) {
    const b2Vec2 d = (atB + b.centre) - (atA + a.centre);
    const float gx = std::max(0.0f, std::fabs(d.x) - a.half.x - b.half.x);
    const float gy = std::max(0.0f, std::fabs(d.y) - a.half.y - b.half.y);
    const float reach = a.radius + b.radius + 10 * b2_epsilon;
    return gx * gx + gy * gy < reach * reach;
}

b2AABB boundsOf(const ColliderShape& shape, const b2Vec2& at) {
    const b2Vec2 extent(shape.half.x + shape.radius, shape.half.y + shape.radius);
    const b2Vec2 centre = at + shape.centre;
    return {centre - extent, centre + extent};
}
}  // namespace

Collider::~Collider() {
    if (world_) world_->removeBody(*this);
}

const std::string& Collider::tag() const { return object().tag; }

void BoxCollider::shapeAt(ColliderShape& shape, float scaleX, float scaleY) const {
    shape.centre.Set(offset.x * scaleX, offset.y * scaleY);
    shape.half.Set(std::max(0.001f, size.x * std::fabs(scaleX) / 2), std::max(0.001f, size.y * std::fabs(scaleY) / 2));
    shape.radius = b2_polygonRadius;
}

void CircleCollider::shapeAt(ColliderShape& shape, float scaleX, float scaleY) const {
    shape.centre.Set(offset.x * scaleX, offset.y * scaleY);
    shape.half.SetZero();
    shape.radius = std::max(0.001f, radius * std::max(std::fabs(scaleX), std::fabs(scaleY)));
}

void Rigidbody::addImpulse(Vec2 impulse) {
    const float m = mass > 0 ? mass : 1;
    velocity = velocity + impulse * (1.0f / m);
}

PhysicsWorld::PhysicsWorld() : tree_(std::make_unique<b2DynamicTree>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (Area& area : areas_)
        if (area.collider) area.collider->world_ = nullptr;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(areas_.size() - freeAreas_.size()); }

bool PhysicsWorld::wantsBody(const Collider& collider) {
    const SceneObject& o = collider.object();
    return collider.enabled && !o.isTemplate() && o.live_ && o.activeInHierarchy();
}

void PhysicsWorld::removeBody(Collider& collider) {
    if (collider.area_ < 0) return;
    Area& area = areas_[static_cast<std::size_t>(collider.area_)];
    tree_->DestroyProxy(area.leaf);
    area = Area{};
    freeAreas_.push_back(collider.area_);
    collider.area_ = -1;
    collider.world_ = nullptr;
}

void PhysicsWorld::sync(Collider& collider) {
    const Transform& t = collider.object().transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    if (collider.area_ < 0) {
        int index;
        if (!freeAreas_.empty()) {
            index = freeAreas_.back();
            freeAreas_.pop_back();
        } else {
            index = static_cast<int>(areas_.size());
            areas_.emplace_back();
        }
        Area& area = areas_[static_cast<std::size_t>(index)];
        area.collider = &collider;
        area.id = nextId_++;
        area.at.Set(p.x, p.y);
        collider.shapeAt(area.shape, s.x, s.y);
        collider.bodyScale_ = s;
        area.leaf = tree_->CreateProxy(boundsOf(area.shape, area.at), reinterpret_cast<void*>(static_cast<std::intptr_t>(index)));
        area.moved = true;
        moved_.push_back(index);
        collider.area_ = index;
        collider.world_ = this;
        return;
    }
    Area& area = areas_[static_cast<std::size_t>(collider.area_)];
    const bool changedShape = !(s == collider.bodyScale_);
    if (changedShape) {
        collider.shapeAt(area.shape, s.x, s.y);
        collider.bodyScale_ = s;
    }
    const b2Vec2 from = area.at;
    const bool changedPlace = from.x != p.x || from.y != p.y;
    if (changedPlace) area.at.Set(p.x, p.y);
    if (!changedShape && !changedPlace) return;
    // Most small moves stay inside the box the tree holds, and change nothing there; a box left far larger
    // than its area (after a jump, or a shrink) is placed anew, or it would meet too many others.
    b2AABB box = boundsOf(area.shape, area.at);
    const b2Vec2 margin(treeMargin, treeMargin);
    b2AABB roomy{box.lowerBound - largestLead * margin, box.upperBound + largestLead * margin};
    const b2AABB& held = tree_->GetFatAABB(area.leaf);
    if (held.Contains(box) && roomy.Contains(held)) return;
    box.lowerBound -= margin;
    box.upperBound += margin;
    // A jump (a wrap round the field, a respawn) says nothing of where the area goes next.
    b2Vec2 lead = area.at - from;
    if (lead.LengthSquared() > treeMargin * treeMargin) lead.SetZero();
    if (tree_->MoveProxy(area.leaf, box, lead) && !area.moved) {
        area.moved = true;
        moved_.push_back(collider.area_);
    }
}

// Pairs every area whose box was placed anew in the tree with the areas its box meets there.
void PhysicsWorld::findNewPairs() {
    struct Query {
        PhysicsWorld& world;
        int self = -1;
        bool QueryCallback(int leaf) {
            const int other = static_cast<int>(reinterpret_cast<std::intptr_t>(world.tree_->GetUserData(leaf)));
            if (other == self) return true;
            Area& a = world.areas_[static_cast<std::size_t>(self)];
            Area& b = world.areas_[static_cast<std::size_t>(other)];
            // Two moved areas find each other twice; the first to look makes the pair.
            if (b.moved && other < self) return true;
            if (a.pairedWith(b.id)) return true;
            a.partners.push_back(b.id);
            b.partners.push_back(a.id);
            world.pairs_.push_back({self, other, a.id, b.id});
            return true;
        }
    } query{*this};
    for (const int index : moved_) {
        query.self = index;
        const Area& area = areas_[static_cast<std::size_t>(index)];
        if (area.leaf >= 0) tree_->Query(&query, tree_->GetFatAABB(area.leaf));
    }
    for (const int index : moved_) areas_[static_cast<std::size_t>(index)].moved = false;
    moved_.clear();
}

// Reports the pairs that started or stopped touching and forgets those whose boxes no longer meet.
void PhysicsWorld::testPairs(std::vector<Contact>& events) {
    for (std::size_t i = 0; i < pairs_.size();) {
        Pair& pair = pairs_[i];
        Area& a = areas_[static_cast<std::size_t>(pair.a)];
        Area& b = areas_[static_cast<std::size_t>(pair.b)];
        const bool present = a.id == pair.idA && b.id == pair.idB;
        const bool near = present && b2TestOverlap(tree_->GetFatAABB(a.leaf), tree_->GetFatAABB(b.leaf));
        const bool touching = near && overlapping(a.shape, a.at, b.shape, b.at);
        if (present && touching != pair.touching) {
            events.push_back({Ref<Collider>(*a.collider), Ref<Collider>(*b.collider), touching});
            pair.touching = touching;
        }
        if (near) {
            ++i;
            continue;
        }
        // An area that has gone took its partners with it; one still there forgets this pair.
        if (a.id == pair.idA) a.unpair(pair.idB);
        if (b.id == pair.idB) b.unpair(pair.idA);
        pair = pairs_.back();
        pairs_.pop_back();
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::step(const std::vector<Collider*>& colliders,
                                                      const std::vector<Rigidbody*>& bodies, float dt) {
    std::vector<Contact> events;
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
        findNewPairs();
        testPairs(events);
    }
    return events;
}

}  // namespace engine
