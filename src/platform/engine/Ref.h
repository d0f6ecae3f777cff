#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class SceneObject;
class Component;

// Identifies one scene object for as long as it lives. Serials are never reused, so a handle to a destroyed
// object can never come to mean another one.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint64_t serial = 0;
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

namespace detail {
bool isAlive(ObjectHandle handle);
ObjectHandle handleOf(const SceneObject& object);
SceneObject& ownerOf(const Component& component);

// The untyped part of a Ref. Copies made while a template is being cloned register here so that references
// inside the cloned hierarchy can be pointed at the clones afterwards.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other) = default;
    ~RefBase();

    bool alive() const { return object_ != nullptr && isAlive(handle_); }
    ObjectHandle handle() const { return handle_; }

protected:
    void bindObject(SceneObject* object);
    void bindComponent(Component* component);
    void reset() { handle_ = {}; object_ = nullptr; component_ = nullptr; }

    ObjectHandle handle_;
    SceneObject* object_ = nullptr;
    Component* component_ = nullptr;

    friend class CloneContext;
};
}  // namespace detail

// A weak, generation-checked handle to a scene object or one of its components. It reads as absent once the
// object is destroyed, so holding one across frames is always safe: test it before use.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { if (target) bind(*target); }
    Ref(T& target) { bind(target); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!alive()) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return object_;
        else
            return static_cast<T*>(component_);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two references are equal when they name the same live target; all absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void bind(T& target) {
        static_assert(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>,
                      "Ref<T> points at a SceneObject or a Component");
        if constexpr (std::is_same_v<T, SceneObject>)
            bindObject(&target);
        else
            bindComponent(&target);
    }
};

}  // namespace engine
