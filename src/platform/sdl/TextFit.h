#pragma once

#include "platform/engine/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine::ui {
class Text;
}

namespace engine::sdl {

class Fonts;

// How labels fit their boxes, measured with the faces they are drawn in. Sizes and boxes are in pixels of
// the same target.
class TextFit {
public:
    explicit TextFit(const Fonts& fonts) : fonts_(&fonts) {}

    // The width of the widest line and the height of all lines, at that pixel size.
    Vec2 measure(std::string_view text, int pixelSize, bool bold) const;
    // Whether the text, drawn at that size, lies inside the box: a one-line label within its width and
    // height, a wrapped one with its lines broken at the box's width within its height.
    bool fits(const ui::Text& text, int pixelSize, Vec2 box) const;
    // The size a label is drawn at: its own, or for a one-line label too wide for its box, the largest that
    // fits the width.
    int drawnSize(const ui::Text& text, int pixelSize, Vec2 box) const;

private:
    int lineCount(std::string_view text, int pixelSize, bool bold, float width) const;

    const Fonts* fonts_;
    // Labels are measured every frame they are drawn; most of them never change.
    mutable std::map<std::tuple<std::string, int, bool>, Vec2, std::less<>> measured_;
};

}  // namespace engine::sdl
