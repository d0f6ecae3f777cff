#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

// Makes its element and everything under it more transparent together, without touching their own
// colours: a control that fades while something lies under it. It changes nothing about presses.
class CanvasGroup : public Component {
public:
    float alpha = 1;
};

}  // namespace engine::ui
