#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <exception>
#include <string>

namespace engine::detail {

// Runs one of a behaviour's hooks; what it throws is logged with the object's name and goes no further, so
// one faulty behaviour never stops the frame.
template <class Fn>
void guarded(const Behaviour& behaviour, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logError(std::string("exception in ") + hook + " of \"" + behaviour.object().name + "\": " + e.what());
    } catch (...) {
        logError(std::string("exception in ") + hook + " of \"" + behaviour.object().name + "\"");
    }
}

}  // namespace engine::detail
