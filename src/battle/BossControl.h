#pragma once

#include "battle/Pos.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"

#include <vector>

namespace game {

// The boss: hops to a new lane at the right of the field, winds up for a second and strikes with one of its
// three attacks (a burst of shots, a beam, a heavy third attack), rests, and hops again, for as long as it
// lives. Its health, hits and death are its enemyControl's.
class BossControl : public engine::Behaviour {
public:
    static constexpr float hopSeconds = 0.2f;
    static constexpr float windUp = 1;
    static constexpr float shotSpacing = 0.04f;   // between the burst's shots, and after a beam or third attack
    static constexpr float beamLinger = 0.5f;     // the beam goes this long after that
    static constexpr float beamOffset = 0.6f;     // the beam starts this far left of the target point
    static constexpr float burstSpread = 0.3f;    // each shot leaves up to this far above or below the boss
    static constexpr float minX = 3.9f, maxX = 6;

    // The attack "Condition" shows while it winds up and strikes; 0 is the rest.
    enum class Attack : int { beam = 1, burst = 2, third = 3 };

    engine::Vec2 nextpoint;
    float timemove = 3;        // rest after each attack, in seconds
    int countBullet = 0;       // base number of shots of the burst; set at spawn
    engine::Ref<engine::SceneObject> target;             // the point the beam and the third attack leave from
    std::vector<engine::Ref<engine::SceneObject>> eff;   // scene value; nothing reads it
    Pos _pos = Pos::mid;
    engine::Ref<engine::Animator> anim;

    void start() override;
    // nextpoint becomes a point of the lane _pos, at a random x at the right of the field.
    void getPos();

    // Damage of each shot of a burst of n + 1 shots, from the skill's damage; a replayed stage adds 10 %.
    static float burstDamage(int damage, int n, bool replay);
    // Damage of an attack raised by the share on a replayed stage (the beam 10 %, the third attack 20 %).
    static float raised(int damage, double share, bool replay);

private:
    engine::Sequence move();
    void setCondition(int value);
    engine::SceneObject* spawnAttack(int index, engine::Vec3 at);
    engine::Vec3 targetPosition() const;
};

}  // namespace game
