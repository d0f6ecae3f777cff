/*
 * Nests copy recordings through activeContext and previous_, so a clone begun inside another takes
 * over until it finishes. An original must be mapped before references to it are copied, or
 * noteCopy passes them over and finish leaves them on the original.
 */
#include "platform/engine/CloneContext.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace engine::detail {

namespace {
CloneContext* activeContext = nullptr;
}

CloneContext::CloneContext() : previous_(activeContext) { activeContext = this; }

CloneContext::~CloneContext() {
    // After finish the previous context is already back; this covers a copy abandoned midway.
    if (recording_) activeContext = previous_;
}

CloneContext* CloneContext::active() { return activeContext; }

void CloneContext::noteCopy(RefBase& ref) {
    if (recording_ && ref.object_ && copies_.count(ref.object_)) refs_.push_back(&ref);
}

void CloneContext::forget(RefBase& ref) {
    if (recording_) std::erase(refs_, &ref);
}

void CloneContext::finish() {
    recording_ = false;
    activeContext = previous_;
    for (RefBase* ref : refs_) {
        SceneObject* original = ref->object_;
        SceneObject* copy = copies_.at(original);
        if (ref->component_ == nullptr) {
            ref->bindObject(copy);
            continue;
        }
        const auto& from = original->components();
        const auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == ref->component_; });
        // Components match by position: a reference to the original's third component binds to the
        // copy's third, so both lists must keep one order.
        const auto index = static_cast<std::size_t>(it - from.begin());
        if (it != from.end() && index < copy->components().size())
            ref->bindComponent(copy->components()[index].get());
    }
    refs_.clear();
}

}  // namespace engine::detail
