#pragma once

namespace game {

// Base of a plain (non-behaviour) object with one instance, made with T's default constructor on the first
// read of T::Instance() and kept until the process ends. No class of the game uses it yet.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = 0;
};

template <class T>
Singleton<T>::~Singleton() = default;

}  // namespace game
