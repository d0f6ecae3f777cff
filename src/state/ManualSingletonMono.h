#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"

namespace game {

// Base of a scene singleton: one instance of T per loaded scene, reachable through T::Instance(). A second
// copy in the same scene is scheduled for destruction at the end of the frame. Loading another scene
// destroys the instance, which unregisters it, and the next scene's copy registers itself.
//
// The creation hook (awake) registers and the destruction hook (onDestroy) unregisters; a class that
// overrides either must call this base's.
template <class T>
class ManualSingletonMono : public engine::Behaviour {
public:
    // The registered instance, or empty (none yet, or it has been destroyed).
    static engine::Ref<T> Instance() { return instance_; }

    void awake() override {
        if (instance_) {
            engine::destroy(object());
            return;
        }
        instance_ = engine::Ref<T>(static_cast<T&>(*this));
    }

    void onDestroy() override {
        if (instance_.get() == this) instance_ = {};
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
