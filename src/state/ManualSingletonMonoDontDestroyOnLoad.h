#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"

namespace game {

// Base of a scene-persistent service: the first instance of T created in the run is kept across every scene
// load and reached through T::Instance(). Each later scene that brings another copy has that copy destroyed
// at the end of the frame it was created in, so the first instance and its data survive; the copy's other
// behaviours still see that frame.
//
// The creation hook (awake) registers and the destruction hook (onDestroy) unregisters; a class that
// overrides either must call this base's. The object must be a root of its scene: persistence is marked on
// the root.
template <class T>
class ManualSingletonMonoDontDestroyOnLoad : public engine::Behaviour {
public:
    // The registered instance, or empty (none yet, or it has been destroyed).
    static engine::Ref<T> Instance() { return instance_; }

    void awake() override {
        if (!instance_)
            instance_ = engine::Ref<T>(static_cast<T&>(*this));
        else
            engine::destroy(object());
        // Marked either way; a rejected copy still goes at the end of the frame.
        engine::dontDestroyOnLoad(object());
    }

    void onDestroy() override {
        if (instance_.get() == this) instance_ = {};
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
