#pragma once

#include "platform/engine/Behaviour.h"

#include <array>
#include <string_view>

namespace game {

// The built-in player of demos, tests and benchmarks (--autoplay). It looks at the field as a player sees it
// and presses the battle's own buttons, as taps would: it keeps out of lanes that something unstoppable is
// coming down, stands in the lane of the UFO or the boss to shoot it, picks up what drifts by, spends mana on
// the bigger skills when a big target is in its lane, and takes a bean when it runs low. Once the battle is
// over it presses the panel's button to play again.
class AutoPlayer : public engine::Behaviour {
public:
    static constexpr int thinkEveryFrames = 4;     // about 15 decisions a second: a quick thumb, not a machine
    static constexpr int panelWaitFrames = 180;    // looks at the end panel for three seconds before playing on

    bool playsAgain = true;   // presses the end panel's button to play again; off when another player leaves

    void update() override;

private:
    struct Lane {
        float danger = 0;    // damage that will reach the hero here if it stays
        float worth = 0;     // what the hero would gain here: a target to shoot, pickups
        bool target = false; // the UFO or the boss is in this lane
        int enemies = 0;     // ordinary enemies coming down this lane
    };

    void play();
    void playAgain();
    std::array<Lane, 3> look(float heroX) const;
    void fire(const Lane& here);
    static void press(std::string_view button);

    int frames_ = 0;
    int panelFrames_ = 0;
};

}  // namespace game
