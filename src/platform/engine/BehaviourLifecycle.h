#pragma once

#include <unordered_set>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class Scheduler;
class SceneObject;

// Drives the hooks of behaviours as their objects wake, turn on and off and go: awake once, onEnable and
// onDisable in pairs, start once before the first update, onDestroy once for a behaviour that woke. A
// deactivated behaviour's sequences stop with it.
class BehaviourLifecycle {
public:
    explicit BehaviourLifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

    // A component added to an object that is already live wakes (and turns on) at once.
    void attached(SceneObject& object, Component& component);
    // Makes an object live: its behaviours wake, and turn on if it is active.
    void activate(SceneObject& object);
    void becameActive(SceneObject& object);    // the subtree became active in its hierarchy
    void becameInactive(SceneObject& object);  // the subtree stopped being active in its hierarchy
    void enable(Behaviour& behaviour);
    void disable(Behaviour& behaviour);
    void runStarts();
    // The last hooks of objects that go (with whether each was active), every sequence stopped first.
    void destroying(const std::vector<SceneObject*>& doomed, const std::vector<char>& wasActive);
    void forget(const std::unordered_set<const SceneObject*>& dead);

private:
    Scheduler& scheduler_;
    std::vector<Behaviour*> pendingStart_;
};

}  // namespace engine
