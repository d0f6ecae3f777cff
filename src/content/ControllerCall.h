#pragma once

#include <functional>

namespace content {

// A button's action that runs one operation of the scene's controller, whichever copy of it the scene has
// when the button is pressed (none: nothing happens).
template <class Controller>
std::function<void()> controllerCall(void (Controller::*operation)()) {
    return [operation] {
        if (auto controller = Controller::Instance()) ((*controller).*operation)();
    };
}

}  // namespace content
