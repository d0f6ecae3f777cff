/*
 * Computes a sprite's world rectangle from the object's world position and scale; absolute scales
 * let mirrored objects keep their extent.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/SceneObject.h"

#include <cmath>

namespace engine {

Rect SpriteRenderer::bounds() const {
    const Transform& t = object().transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const Vec2 size = sprite.size();
    return Rect{{p.x, p.y}, {size.x * std::fabs(s.x), size.y * std::fabs(s.y)}};
}

}  // namespace engine
