#pragma once

#include "platform/engine/Math.h"

#include <algorithm>

namespace engine::sdl {

// A rectangle in target pixels: top-left corner and size, y growing downwards.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// How the UI canvas lies on a render target. The canvas is always 1080 reference pixels high and as wide as
// the target's aspect makes it; canvas points have their origin at the bottom left, pixels at the top left.
struct CanvasView {
    static constexpr float referenceHeight = 1080;

    int pixelWidth = 1280;
    int pixelHeight = 720;

    // Pixels per reference pixel. A minimised window reports no pixels: treat it as one, never divide by 0.
    float scale() const { return static_cast<float>(std::max(pixelHeight, 1)) / referenceHeight; }
    Vec2 canvasSize() const {
        return {referenceHeight * static_cast<float>(std::max(pixelWidth, 1)) / static_cast<float>(std::max(pixelHeight, 1)),
                referenceHeight};
    }
    Vec2 toPixels(Vec2 canvasPoint) const {
        return {canvasPoint.x * scale(), static_cast<float>(pixelHeight) - canvasPoint.y * scale()};
    }
    Vec2 toCanvas(Vec2 pixelPoint) const {
        return {pixelPoint.x / scale(), (static_cast<float>(pixelHeight) - pixelPoint.y) / scale()};
    }
    PixelRect toPixels(const Rect& canvasRect) const {
        const Vec2 topLeft = toPixels(Vec2{canvasRect.left(), canvasRect.top()});
        return {topLeft.x, topLeft.y, canvasRect.size.x * scale(), canvasRect.size.y * scale()};
    }
};

}  // namespace engine::sdl
