/*
 * Handles what an object shares with its hierarchy and its runtime: activity that depends on the
 * ancestors, search by name below it, and attaching components. The runtime's lifecycle hears of a
 * change only on a live object that is no template; otherwise setActive() just stores the flag.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

SceneObject::SceneObject(Runtime& runtime, std::string objectName, ObjectHandle handle, int instanceId)
    : name(std::move(objectName)), runtime_(&runtime), transform_(*this), handle_(handle), instanceId_(instanceId) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->transform_.parent()) {
        if (!o->active_) return false;
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // Effective activity is compared before and after: switching a child on under an inactive
    // parent stores the flag but reports nothing.
    const bool was = activeInHierarchy();
    active_ = active;
    if (!live_ || template_) return;
    const bool now = activeInHierarchy();
    if (was && !now) runtime_->lifecycle().becameInactive(*this);
    if (!was && now) runtime_->lifecycle().becameActive(*this);
}

SceneObject* SceneObject::descendant(std::string_view name) const {
    for (SceneObject* c : transform_.children()) {
        if (c->name == name) return c;
        if (SceneObject* found = c->descendant(name)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::child(std::string_view path) const {
    const SceneObject* at = this;
    // "Panel/Close" looks for Panel, then for Close under it. An empty path gives this object
    // itself. Only the first match at each level is followed, without trying a later sibling of
    // the same name.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* c : at->transform_.children()) {
            if (c->name == part) { next = c; break; }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::attach(std::unique_ptr<Component> component, Cloner cloner) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // Cleared before the runtime is told, as a remembered absence would hide the new component
    // from hooks calling get<T>().
    lookups_.clear();
    // Kept index for index with components_.
    cloners_.push_back(cloner);
    runtime_->attachComponent(*this, added);
}

}  // namespace engine
