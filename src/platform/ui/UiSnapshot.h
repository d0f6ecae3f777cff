#pragma once

#include "platform/engine/Math.h"
#include "platform/json/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace engine::ui {

class Text;

// The interface as it stands in one frame, as a tester or a layout check outside the code reads it: every
// active element of every canvas in drawing order, and the banners shown over it.
struct UiSnapshot {
    struct Element {
        std::string name;
        std::string path;         // the names of its parents from the canvas down, and its own, joined by '/'
        Rect rect;                // reference pixels, origin bottom left
        Rect hitRect;             // where a press lands on it
        bool takesPresses = false;
        bool control = false;     // a button or an interactable slider
        bool interactable = false;
        bool hasText = false;
        std::string text;
        float fontSize = 0;       // as drawn: the label's size at its object's scale
        bool wrap = false;
        bool fits = true;
        float alpha = 1;          // of its picture, as drawn
    };

    // Whether a label, at its drawn font size, lies inside its box (reference pixels).
    using Fits = std::function<bool(const Text& text, float fontSize, Vec2 box)>;

    Vec2 canvasSize{1920, 1080};   // of the main canvas, reference pixels
    Vec2 pixelSize{1920, 1080};    // of the screen
    std::vector<Element> elements;
    std::vector<Rect> banners;     // reference pixels

    static UiSnapshot take(const Runtime& runtime, Vec2 pixelSize, const Fits& fits, std::vector<Rect> banners);

    // Rectangles in screen pixels, [x, y, width, height] from the top left corner.
    json::Json toJson() const;
};

}  // namespace engine::ui
