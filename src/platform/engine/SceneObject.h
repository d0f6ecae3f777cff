#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Runtime;
class Behaviour;

// A named, tagged thing in a scene: a transform and a list of components. Created only through the runtime
// (scene builders, instantiate, templates); destroyed through Runtime::destroy.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    int instanceId() const { return instanceId_; }
    ObjectHandle handle() const { return handle_; }
    Ref<SceneObject> ref() { return Ref<SceneObject>(*this); }
    bool isTemplate() const { return template_; }
    // Awake has run on it, or will as soon as it is active; false while its scene is still being built.
    bool live() const { return live_; }
    // True from the moment destroy() is called on it (or an ancestor) until it is gone at the end of the frame.
    bool destroying() const { return destroying_; }
    Runtime& runtime() const { return *runtime_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "add<T>() attaches components");
        static_assert(std::is_copy_constructible_v<T>, "components are copied when templates are instantiated");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        return result;
    }

    // The first component of type T on this object, or null.
    template <class T>
    T* get() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({type, found});
        return found;
    }

    // The first T on this object or its descendants, depth first; inactive objects only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = get<T>()) return found;
        for (SceneObject* child : transform_.children())
            if (T* found = child->getInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // Every component of type T on this object, in the order they were added.
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        return out;
    }

    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A direct child by name, or a path of names separated by '/' ("Panel/Close"), inactive ones included.
    SceneObject* child(std::string_view path) const;
    // The first object of that name below this one, depth first, inactive ones included.
    SceneObject* descendant(std::string_view name) const;

private:
    friend class Runtime;
    friend class ObjectRegistry;
    friend class BehaviourLifecycle;
    friend class PhysicsWorld;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject(Runtime& runtime, std::string name, ObjectHandle handle, int instanceId);
    void attach(std::unique_ptr<Component> component, Cloner cloner);

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        for (SceneObject* child : transform_.children()) child->collect<T>(out, includeInactive);
    }

    Runtime* runtime_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // What get<T>() found, absence included: the layout, the drawing and the fade ask an object for the same few
    // types every frame, and a cast through the class tree costs more than the look-up. Components are only
    // ever added, and an addition clears it.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    std::vector<Cloner> cloners_;
    ObjectHandle handle_;
    int instanceId_;
    bool active_ = true;
    bool template_ = false;
    bool live_ = false;          // awake has run (or will run as soon as the object is active)
    bool persistent_ = false;    // survives scene loads
    bool destroying_ = false;
    bool removing_ = false;      // in the set the registry is letting go of now
};

}  // namespace engine
