#pragma once

#include "platform/engine/Math.h"

#include <string_view>
#include <vector>

namespace engine {
class Runtime;
class SceneObject;
}

namespace engine::ui {

class Button;
class Canvas;

// Where user-interface elements sit, in what order they draw, and which one a press lands on.
class UiLayout {
public:
    // Every button, slider and switch answers on at least this much each way, in reference pixels (about
    // 48 dp on a phone), whatever the size of its picture.
    static constexpr float minimumTarget = 120;

    // The element's rectangle in its canvas's reference pixels (origin bottom left).
    static Rect rectOf(const SceneObject& element);
    // Where a press lands on the element: its rectangle, grown about its centre to the minimum target for a
    // control (a button or an interactable slider).
    static Rect hitRectOf(const SceneObject& element);
    // Whether the element stops a press: a button, a slider, or an image that is a press target.
    static bool takesPresses(const SceneObject& element);
    // How opaque the canvas groups it lies in leave it (1 when it is in none).
    static float alphaOf(const SceneObject& element);
    // The canvas an element belongs to, or null when it is not under one.
    static Canvas* canvasOf(const SceneObject& element);

    // Every active element of every canvas, in drawing order (lower canvases first, then tree order).
    static std::vector<SceneObject*> drawOrder(const Runtime& runtime);

    // The topmost element under the point that takes presses (an image that is a press target, or a button).
    static SceneObject* hitAt(const Runtime& runtime, Vec2 canvasPoint);
    // The button that a press at the point would press, or null: the topmost press target must be an
    // interactable button or inside one.
    static Button* buttonAt(const Runtime& runtime, Vec2 canvasPoint);
    // Presses the button under the point; says whether one was pressed.
    static bool pressAt(const Runtime& runtime, Vec2 canvasPoint);

    enum class ClickResult { Pressed, NotFound, NotInteractable };
    // Presses the button on the active object of that name, as a tap on it would.
    static ClickResult clickByName(const Runtime& runtime, std::string_view name);
};

}  // namespace engine::ui
