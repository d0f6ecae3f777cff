#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace game {

// A short line that says why a tap did nothing ("Win stage 2 first"). It pops in, stays a moment of real
// time and hides itself; a new hint replaces the one showing.
class HintLabel : public engine::Behaviour {
public:
    static constexpr float seconds = 2.2f;

    // Shows the text on the first label of this object or its children.
    void Show(const std::string& text);
    const std::string& shown() const { return text_; }

    void update() override;

private:
    std::string text_;
    float left_ = 0;
};

}  // namespace game
