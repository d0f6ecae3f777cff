#pragma once

#include "battle/Pos.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

namespace game {

// A UFO: hops to another lane at the right of the field, hovers, charges its gun for half a second and
// fires a shot down its lane, again and again. Its health, hits and death are its enemyControl's.
class ufoControl : public engine::Behaviour {
public:
    static constexpr float hopSeconds = 0.2f;
    static constexpr float charge = 0.5f;
    static constexpr float afterShot = 2;
    static constexpr float replayBonus = 20;   // extra damage of a shot on a replayed stage
    static constexpr float minX = 4, maxX = 6.3f;

    engine::Vec2 nextpoint;
    Pos _pos = Pos::mid;
    engine::Ref<engine::Animator> anim;   // "Condition": 0 while moving, 1 while charging

    void start() override;
    // nextpoint becomes a point of the lane _pos, at a random x at the right of the field.
    void getPos();

private:
    engine::Sequence move();
    void setCondition(int value);
    void fire();
};

}  // namespace game
