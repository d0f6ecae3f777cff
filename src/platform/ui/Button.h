#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <vector>

namespace engine::ui {

// A pressable element. A press (a tap, a click, a key or a script) calls the listeners in order, if the
// button is interactable and its object is active.
class Button : public Component {
public:
    bool interactable = true;
    // Drawn as unavailable while it still takes presses, so that a tap on it can say why it does nothing.
    bool dimmed = false;
    Color normalColor = Color::white();
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Called instead when the button is tapped while not interactable, so that it can say why.
    void addRefusedListener(std::function<void()> listener) { refused_.push_back(std::move(listener)); }
    void removeAllListeners() {
        listeners_.clear();
        refused_.clear();
    }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls the listeners unless the button is not interactable (then the refused listeners) or not active;
    // says whether it called the listeners.
    bool press();
    // The game time of the last press, for the pressed look; negative when never pressed.
    double lastPressed() const { return lastPressed_; }

    // A listener that calls target->method() while the target lives and does nothing after.
    template <class T>
    static std::function<void()> call(Ref<T> target, void (T::*method)()) {
        return [target, method] {
            if (T* t = target.get()) (t->*method)();
        };
    }

private:
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> refused_;
    double lastPressed_ = -1;
};

}  // namespace engine::ui
