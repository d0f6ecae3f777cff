/*
 * Moves behaviours through their lifecycle: each step first asks the behaviour whether a hook is
 * due and only then calls it through guarded, so a throwing hook is logged and the walk goes on. A
 * first enable queues the behaviour in pendingStart_, which runStarts drains later.
 */
#include "platform/engine/BehaviourLifecycle.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace engine {

using detail::guarded;

void BehaviourLifecycle::attached(SceneObject& object, Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b || !object.live() || !object.activeInHierarchy()) return;
    if (b->wake()) guarded(*b, "awake", [&] { b->awake(); });
    // awake may have deactivated the object, so its activity is asked again.
    if (b->enabled() && object.activeInHierarchy()) enable(*b);
}

void BehaviourLifecycle::activate(SceneObject& object) {
    object.live_ = true;
    if (!object.activeInHierarchy()) return;
    const std::vector<Behaviour*> behaviours = object.getComponents<Behaviour>();
    // All awakes run before the first onEnable, so onEnable can count on its sibling behaviours
    // having had their turn to wake.
    for (Behaviour* b : behaviours)
        if (b->wake()) guarded(*b, "awake", [&] { b->awake(); });
    for (Behaviour* b : behaviours)
        if (b->enabled() && object.activeInHierarchy()) enable(*b);
}

void BehaviourLifecycle::enable(Behaviour& b) {
    // Read before turnOn moves the state on; read afterwards, start would never be queued.
    const bool firstTime = b.lifecycle() == Behaviour::Lifecycle::Awake;
    if (!b.turnOn()) return;
    guarded(b, "onEnable", [&] { b.onEnable(); });
    if (firstTime) pendingStart_.push_back(&b);
}

void BehaviourLifecycle::disable(Behaviour& b) {
    if (b.turnOff()) guarded(b, "onDisable", [&] { b.onDisable(); });
}

void BehaviourLifecycle::becameActive(SceneObject& object) {
    if (!object.activeSelf()) return;
    activate(object);
    const auto children = object.transform().children();
    for (SceneObject* child : children) becameActive(*child);
}

void BehaviourLifecycle::becameInactive(SceneObject& object) {
    for (Behaviour* b : object.getComponents<Behaviour>()) {
        scheduler_.stopSequences(*b);
        disable(*b);
    }
    const auto children = object.transform().children();
    // A child that is off itself was already inactive, so its subtree needs no second onDisable.
    for (SceneObject* child : children)
        if (child->activeSelf()) becameInactive(*child);
}

void BehaviourLifecycle::runStarts() {
    while (!pendingStart_.empty()) {
        // A start may enable further behaviours. They queue in the emptied list, leaving this
        // batch's iteration intact, and the outer loop takes them in the same call.
        const auto batch = std::exchange(pendingStart_, {});
        for (Behaviour* b : batch)
            if (b->beginRunning()) guarded(*b, "start", [&] { b->start(); });
    }
}

void BehaviourLifecycle::destroying(const std::vector<SceneObject*>& doomed, const std::vector<char>& wasActive) {
    std::unordered_set<const Behaviour*> going;
    for (SceneObject* o : doomed)
        for (Behaviour* b : o->getComponents<Behaviour>()) going.insert(b);
    scheduler_.stopSequences(going);
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        for (Behaviour* b : doomed[i]->getComponents<Behaviour>()) {
            if (wasActive[i]) disable(*b);
            if (b->lifecycle() != Behaviour::Lifecycle::New) guarded(*b, "onDestroy", [&] { b->onDestroy(); });
        }
    }
}

void BehaviourLifecycle::forget(const std::unordered_set<const SceneObject*>& dead) {
    // Reads the object through each queued behaviour, so this must run while the dead components
    // still exist.
    std::erase_if(pendingStart_, [&](const Behaviour* b) { return dead.count(&b->object()) > 0; });
}

}  // namespace engine
