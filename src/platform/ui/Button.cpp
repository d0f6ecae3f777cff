#include "platform/ui/Button.h"

#include "platform/engine/Runtime.h"

namespace engine::ui {

bool Button::press() {
    if (!object().activeInHierarchy()) return false;
    if (!interactable) {
        const auto refused = refused_;
        for (const auto& listener : refused) listener();
        return false;
    }
    Runtime& runtime = Runtime::current();
    lastPressed_ = runtime.clock().unscaledTime;
    runtime.notePress(object());
    // A listener may change the listener list (or destroy this button at the end of the frame): call a copy.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
    return true;
}

}  // namespace engine::ui
