#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Image;
class Slider;
class Text;

// Points of the parent's rectangle an element's centre can hang from: elements stick to an edge or a corner
// of screens of any width.
namespace anchor {
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 top{0.5f, 1};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 left{0, 0.5f};
constexpr Vec2 right{1, 0.5f};
constexpr Vec2 topLeft{0, 1};
constexpr Vec2 topRight{1, 1};
constexpr Vec2 bottomLeft{0, 0};
constexpr Vec2 bottomRight{1, 0};
}  // namespace anchor

// Where an element goes: its name, its centre moved from an anchor point of the parent, and its size in
// reference pixels. A picture given no size takes the size its art declares.
struct Element {
    std::string name;
    Vec2 at{0, 0};
    Vec2 size{0, 0};
    Vec2 anchor = anchor::centre;
};

// The pieces every screen is built from, with their defaults chosen once: captions are bold and stay on one
// line, pictures do not take presses, dialogs and shades do (they keep presses from what lies behind), and
// every button first runs the scene's own press action (its click) before the operation it is bound to.
class UiKit {
public:
    // The standard banner (320×50 dp) at the bottom centre of the screen, in reference pixels.
    static constexpr Vec2 bannerSize{960, 150};

    explicit UiKit(std::function<void()> everyPress = {}) : everyPress_(std::move(everyPress)) {}

    SceneObject& canvas(std::string name, int sortingOrder) const;
    SceneObject& element(SceneObject& parent, const Element& e) const;
    // An element covering its parent.
    SceneObject& stretched(SceneObject& parent, std::string name) const;

    Image& picture(SceneObject& parent, const Element& e, const Sprite& look) const;
    Text& label(SceneObject& parent, const Element& e, std::string text, float fontSize) const;
    // Running text in the regular face, broken into lines at the box's width.
    Text& message(SceneObject& parent, const Element& e, std::string text, float fontSize) const;

    Button& button(SceneObject& parent, const Element& e, const Sprite& look, std::function<void()> action = {}) const;
    template <class T>
    Button& button(SceneObject& parent, const Element& e, const Sprite& look, Ref<T> target,
                   void (T::*operation)()) const {
        return button(parent, e, look, Button::call(target, operation));
    }

    // A bar showing a value: the slider holds it and draws nothing itself; the fill over the frame shows it.
    // The frame and the fill keep their art's sizes.
    Slider& bar(SceneObject& parent, const Element& e, const Sprite& frame, const Sprite& fill) const;

    // A full-screen layer that dims what lies behind it and takes the presses meant for it.
    SceneObject& shade(SceneObject& parent, std::string name, Color colour) const;
    // A panel of the art's size (or the size given) that takes the presses that land on it, centred in the
    // safe area and shrunk to fit smaller screens (unless something else sets its scale, as a pop does).
    SceneObject& dialog(SceneObject& layer, std::string name, const Sprite& look, Vec2 size = {0, 0},
                        bool fitScreen = true) const;
    // The title in a dialog's header band (the art's band is 150 reference pixels high).
    Text& title(SceneObject& dialog, std::string name, std::string text, float fontSize = 64) const;
    // The close button at a dialog's top right corner, named "Close" (the name the back key presses first).
    Button& closeButton(SceneObject& dialog, const Sprite& look, std::function<void()> action,
                        std::string name = "Close") const;

    // An action that hides the layer (a close button's, most often).
    static std::function<void()> hides(SceneObject& layer);

private:
    std::function<void()> everyPress_;
};

}  // namespace engine::ui
