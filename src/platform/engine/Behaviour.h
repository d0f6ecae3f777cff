#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

#include <cstdint>
#include <functional>

namespace engine {

class Collider;

// A component with game logic. The runtime calls the hooks:
//   awake      once, when the object is created (during instantiate) or first becomes active
//   onEnable   each time the object becomes active (and the behaviour is enabled)
//   start      once, before the behaviour's first update
//   update     every frame while active and enabled
//   onDisable  each time it stops being active and enabled
//   onDestroy  when the object is destroyed
//   onTriggerEnter / onTriggerExit  when a trigger area of this object starts or stops touching another
//   onApplicationPause  when the application goes to the background (true) or comes back (false)
// Fields the scene sets are public with their defaults in the declaration; copies made for instantiate
// copy those fields and start fresh otherwise.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the sequence at once up to its first wait; it then resumes on the frame loop.
    void startSequence(Sequence sequence);
    // Ends every sequence of this behaviour. Called from inside one, that one runs on to its next wait and
    // is not resumed.
    void stopAllSequences();
    // Calls fn after this much game time, unless the object is gone by then.
    void invoke(std::function<void()> fn, float seconds);
    void cancelInvokes();

    // Where the behaviour is in its life, as the runtime drives it. `enabled()` is the scene's wish; the
    // lifecycle says which hooks have run on it.
    enum class Lifecycle : std::uint8_t {
        New,       // awake has not run
        Awake,     // awake ran; not enabled yet, never started
        Enabled,   // onEnable ran; start comes before its first update
        Running,   // start ran, and it is enabled: it updates
        Disabled,  // start ran once; onDisable ran since
    };
    Lifecycle lifecycle() const { return lifecycle_; }
    // onEnable ran and onDisable has not: trigger calls reach it.
    bool hooksEnabled() const { return lifecycle_ == Lifecycle::Enabled || lifecycle_ == Lifecycle::Running; }

private:
    friend class BehaviourLifecycle;
    // The steps of the lifecycle; each says whether its hook is due now.
    bool wake();
    bool turnOn();
    bool turnOff();
    bool beginRunning();

    bool enabled_ = true;
    Lifecycle lifecycle_ = Lifecycle::New;
};

}  // namespace engine
