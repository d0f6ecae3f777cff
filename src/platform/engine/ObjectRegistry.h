#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Behaviour;
class Collider;
class Rigidbody;
class Runtime;

// The scene objects of one runtime: their storage in creation order, the slots that handles index, and the
// lists of components the frame visits. A slot is reused once its object is gone, but serials never are, so
// a handle to a destroyed object never answers for the object that took its slot.
class ObjectRegistry {
public:
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    SceneObject& create(Runtime& runtime, std::string name, SceneObject* parent, bool asTemplate);
    // Copies a hierarchy with its components; references inside it are pointed at the copies. Every copy is
    // added to `made`, parents before children; the components are registered, nothing is woken.
    SceneObject& clone(Runtime& runtime, const SceneObject& original, SceneObject* parent,
                       std::vector<SceneObject*>& made);
    // The one place a component joins the lists the frame visits, whether attached or copied; a template's
    // components never do.
    void registerComponent(Component& component);
    // Forgets a set of objects: their components leave every list, their parents lose them, their slots are
    // freed and their memory goes. One pass over what is held, however many go.
    void remove(const std::unordered_set<const SceneObject*>& dead);
    void clear();

    bool isAlive(ObjectHandle handle) const {
        return handle.serial != 0 && handle.index < slots_.size() && slots_[handle.index].serial == handle.serial;
    }
    SceneObject* get(ObjectHandle handle) const;
    std::size_t size() const { return objects_.size(); }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The first active object with this name / tag, in creation order; templates are never found.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    std::vector<SceneObject*> sceneObjects() const;
    template <class T>
    T* findObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->isTemplate() && o->activeInHierarchy())
                if (T* found = o->get<T>()) return found;
        return nullptr;
    }

    std::vector<Behaviour*>& behaviours() { return behaviours_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody*>& rigidbodies() const { return rigidbodies_; }

private:
    struct Slot {
        SceneObject* object = nullptr;
        std::uint64_t serial = 0;
    };

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> rigidbodies_;
    int nextInstanceId_ = 1;
};

}  // namespace engine
