#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// An orthographic camera centred on its object: it shows orthographicSize world units above and below the
// centre, and as much width as the screen's aspect gives.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color background{0.05f, 0.05f, 0.1f, 1};
};

}  // namespace engine
