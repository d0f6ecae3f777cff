/*
 * Fills a reference's handle and pointers, asks the current runtime whether a handle is alive, and
 * tells the active clone context when a reference is copy-constructed or destroyed.
 */
#include "platform/engine/Ref.h"

#include "platform/engine/CloneContext.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace engine::detail {

bool isAlive(ObjectHandle handle) {
    const Runtime* runtime = Runtime::currentOrNull();
    // Without a current runtime, every handle reads as dead.
    return runtime && runtime->isAlive(handle);
}

ObjectHandle handleOf(const SceneObject& object) { return object.handle(); }

SceneObject& ownerOf(const Component& component) { return component.object(); }

RefBase::RefBase(const RefBase& other)
    : handle_(other.handle_), object_(other.object_), component_(other.component_) {
    if (CloneContext* context = CloneContext::active()) context->noteCopy(*this);
}

RefBase::~RefBase() {
    // A copy may die before the context finishes, so it withdraws itself.
    if (CloneContext* context = CloneContext::active()) context->forget(*this);
}

void RefBase::bindObject(SceneObject* object) {
    object_ = object;
    component_ = nullptr;
    handle_ = object ? object->handle() : ObjectHandle{};
}

void RefBase::bindComponent(Component* component) {
    component_ = component;
    object_ = component ? &component->object() : nullptr;
    // A component not yet attached to an object has nothing to point at.
    if (object_ == nullptr) component_ = nullptr;
    // This is the owner's handle, so a component reference reads as alive for as long as its
    // object does.
    handle_ = object_ ? object_->handle() : ObjectHandle{};
}

}  // namespace engine::detail
