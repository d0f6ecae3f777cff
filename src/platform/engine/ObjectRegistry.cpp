#include "platform/engine/ObjectRegistry.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneContext.h"
#include "platform/engine/Physics.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Serials are unique across every runtime of the process, so a handle never matches a later object.
std::uint64_t nextSerial = 1;
}  // namespace

ObjectRegistry::ObjectRegistry() {
    slots_.push_back({});  // slot 0 stays empty, so a default handle is never alive
}

ObjectRegistry::~ObjectRegistry() = default;

SceneObject& ObjectRegistry::create(Runtime& runtime, std::string name, SceneObject* parent, bool asTemplate) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    const ObjectHandle handle{index, nextSerial++};
    std::unique_ptr<SceneObject> object(new SceneObject(runtime, std::move(name), handle, nextInstanceId_++));
    object->template_ = asTemplate || (parent && parent->template_);
    if (parent) {
        object->transform_.parent_ = parent;
        parent->transform_.children_.push_back(object.get());
    }
    slots_[index] = {object.get(), handle.serial};
    objects_.push_back(std::move(object));
    return *objects_.back();
}

SceneObject& ObjectRegistry::clone(Runtime& runtime, const SceneObject& original, SceneObject* parent,
                                   std::vector<SceneObject*>& made) {
    std::vector<const SceneObject*> originals;
    detail::CloneContext context;
    auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* into) -> SceneObject& {
        SceneObject& copy = create(runtime, from.name, into, false);
        copy.tag = from.tag;
        copy.active_ = from.active_;
        copy.transform_.localPosition = from.transform_.localPosition;
        copy.transform_.localScale = from.transform_.localScale;
        copy.transform_.localRotation = from.transform_.localRotation;
        context.map(from, copy);
        originals.push_back(&from);
        made.push_back(&copy);
        for (const SceneObject* child : from.transform_.children()) self(self, *child, &copy);
        return copy;
    };
    SceneObject& root = copyTree(copyTree, original, parent);
    for (std::size_t k = 0; k < made.size(); ++k) {
        const SceneObject& from = *originals[k];
        SceneObject& copy = *made[k];
        for (std::size_t i = 0; i < from.components_.size(); ++i) {
            auto component = from.cloners_[i](*from.components_[i]);
            component->owner_ = &copy;
            copy.components_.push_back(std::move(component));
            copy.cloners_.push_back(from.cloners_[i]);
        }
        copy.lookups_.clear();
    }
    context.finish();
    for (SceneObject* copy : made)
        for (const auto& c : copy->components_) registerComponent(*c);
    return root;
}

void ObjectRegistry::registerComponent(Component& component) {
    // A template never wakes, moves or touches anything: its copies join the lists, it stays off them. A battle
    // holds several times as many template components as live ones, and every frame walks these lists.
    if (component.object().isTemplate()) return;
    if (auto* c = dynamic_cast<Collider*>(&component)) colliders_.push_back(c);
    if (auto* r = dynamic_cast<Rigidbody*>(&component)) rigidbodies_.push_back(r);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(b);
}

void ObjectRegistry::remove(const std::unordered_set<const SceneObject*>& dead) {
    if (dead.empty()) return;
    // Each dead object is marked once: the passes below ask every object and component whether it goes, and
    // the mark answers that faster than the set.
    for (const SceneObject* d : dead)
        if (SceneObject* o = get(d->handle_)) o->removing_ = true;
    auto ownedByDead = [](const Component* c) { return c && c->object().removing_; };
    std::erase_if(behaviours_, ownedByDead);
    std::erase_if(colliders_, ownedByDead);
    std::erase_if(rigidbodies_, ownedByDead);
    // Each surviving parent is swept once, not once per child it loses; slots are freed in creation order,
    // so a run reuses them the same way every time.
    std::vector<SceneObject*> bereaved;
    for (const auto& o : objects_) {
        if (!o->removing_) continue;
        if (SceneObject* parent = o->transform_.parent_; parent && !parent->removing_) bereaved.push_back(parent);
        slots_[o->handle_.index] = {};
        freeSlots_.push_back(o->handle_.index);
    }
    std::sort(bereaved.begin(), bereaved.end());
    bereaved.erase(std::unique(bereaved.begin(), bereaved.end()), bereaved.end());
    for (SceneObject* parent : bereaved)
        std::erase_if(parent->transform_.children_, [](const SceneObject* c) { return c->removing_; });
    std::erase_if(objects_, [](const auto& o) { return o->removing_; });
}

void ObjectRegistry::clear() {
    behaviours_.clear();
    colliders_.clear();
    rigidbodies_.clear();
    objects_.clear();
}

SceneObject* ObjectRegistry::get(ObjectHandle handle) const {
    return isAlive(handle) ? slots_[handle.index].object : nullptr;
}

SceneObject* ObjectRegistry::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->template_ && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* ObjectRegistry::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->template_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> ObjectRegistry::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->template_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> ObjectRegistry::sceneObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->template_ && o->live_) out.push_back(o.get());
    return out;
}

}  // namespace engine
