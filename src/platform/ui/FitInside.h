#pragma once

#include "platform/engine/Behaviour.h"

namespace engine::ui {

// Keeps a dialog whole on every screen: centred in its canvas's safe area, and shrunk (never grown) when the
// screen is narrower or lower than the dialog with a margin around it. Everything in it shrinks with it, so
// its layout holds.
class FitInside : public Behaviour {
public:
    float margin = 20;   // reference pixels kept free on each side

    void onEnable() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

}  // namespace engine::ui
