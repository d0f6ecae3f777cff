#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <string>

namespace engine::ui {

// A text label, drawn inside its element's rectangle at its object's scale. A label stays on one line (a
// label too long for its box is drawn smaller rather than cut or wrapped); a wrapped one breaks its lines at
// the box's width.
class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 48;   // reference pixels
    Color color = Color::white();
    Align align = Align::Center;
    bool bold = false;
    bool outline = true;   // a dark rim keeps labels readable over any background
    bool wrap = false;
    bool enabled = true;
};

}  // namespace engine::ui
