#include "platform/engine/Behaviour.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneObject& o = object();
    if (!o.live_ || !o.activeInHierarchy()) return;
    if (enabled)
        o.runtime().enableBehaviour(*this);
    else
        o.runtime().disableBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && object().live_ && object().activeInHierarchy(); }

void Behaviour::startSequence(Sequence sequence) { object().runtime().startSequence(*this, std::move(sequence)); }

void Behaviour::stopAllSequences() { object().runtime().stopSequences(*this); }

void Behaviour::invoke(std::function<void()> fn, float seconds) {
    object().runtime().invoke(*this, std::move(fn), seconds);
}

void Behaviour::cancelInvokes() { object().runtime().cancelInvokes(*this); }

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    Runtime::current().suspendCurrentSequence(kind, seconds, std::move(condition), h);
}

}  // namespace engine
