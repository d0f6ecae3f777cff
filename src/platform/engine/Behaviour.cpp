/*
 * Tracks where a behaviour stands in its lifecycle and forwards sequences and delayed calls to the
 * runtime with the behaviour as their owner. The transition methods change the state only from the
 * states they accept, and return whether they did.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace engine {

// On an object that is not live or not active only the flag changes, and the lifecycle is not
// told.
void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneObject& o = object();
    if (!o.live() || !o.activeInHierarchy()) return;
    if (enabled)
        o.runtime().lifecycle().enable(*this);
    else
        o.runtime().lifecycle().disable(*this);
}

bool Behaviour::wake() {
    if (lifecycle_ != Lifecycle::New) return false;
    lifecycle_ = Lifecycle::Awake;
    return true;
}

// Before its start a behaviour becomes Enabled and still waits for beginRunning(); one that has
// already run goes straight back to Running, so it does not start twice.
bool Behaviour::turnOn() {
    if (lifecycle_ == Lifecycle::Awake)
        lifecycle_ = Lifecycle::Enabled;
    else if (lifecycle_ == Lifecycle::Disabled)
        lifecycle_ = Lifecycle::Running;
    else
        return false;
    return true;
}

// The mirror of turnOn(): one switched off before its start returns to Awake, so the start is
// still owed.
bool Behaviour::turnOff() {
    if (lifecycle_ == Lifecycle::Enabled)
        lifecycle_ = Lifecycle::Awake;
    else if (lifecycle_ == Lifecycle::Running)
        lifecycle_ = Lifecycle::Disabled;
    else
        return false;
    return true;
}

bool Behaviour::beginRunning() {
    // Disabled again before its start, or queued twice: it starts when it is next enabled.
    if (lifecycle_ != Lifecycle::Enabled) return false;
    lifecycle_ = Lifecycle::Running;
    return true;
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && object().live() && object().activeInHierarchy(); }

void Behaviour::startSequence(Sequence sequence) { object().runtime().startSequence(*this, std::move(sequence)); }

void Behaviour::stopAllSequences() { object().runtime().stopSequences(*this); }

void Behaviour::invoke(std::function<void()> fn, float seconds) {
    object().runtime().invoke(*this, std::move(fn), seconds);
}

void Behaviour::cancelInvokes() { object().runtime().cancelInvokes(*this); }

// Passes the coroutine's handle to the current runtime together with what it waits for. The
// condition is moved out, so the awaiter no longer holds it.
void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    Runtime::current().suspendCurrentSequence(kind, seconds, std::move(condition), h);
}

}  // namespace engine
