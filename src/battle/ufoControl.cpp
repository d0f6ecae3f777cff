/*
 * After start() draws a lane and a first target, one endless sequence repeats hop, pause, charge
 * and shot. _pos and nextpoint always describe the coming hop, not where the UFO stands. The
 * Condition value on the animator follows the cycle: 1 from the charge through the shot, 0
 * otherwise.
 */
#include "battle/ufoControl.h"

#include "battle/Spawn.h"
#include "battle/StageReplay.h"
#include "battle/enemyControl.h"
#include "platform/engine/Runtime.h"
#include "state/TemplateNames.h"

namespace game {

void ufoControl::start() {
    // The upper bound is excluded, so the draw gives lanes 1 to 3.
    _pos = static_cast<Pos>(engine::Random::range(1, 4));
    anim = object().getInChildren<engine::Animator>(true);
    setCondition(0);
    getPos();
    startSequence(move());
}

void ufoControl::getPos() { nextpoint = {engine::Random::range(minX, maxX), laneHeight(_pos)}; }

void ufoControl::setCondition(int value) {
    if (auto* a = anim.get()) a->setInteger("Condition", value);
}

engine::Sequence ufoControl::move() {
    while (true) {
        const float depth = transform().position().z;
        // The tween is not awaited; it runs while the sequence goes on. The depth is carried over,
        // so a hop changes x and y only.
        engine::Runtime::current().tweens().moveTo(object(), {nextpoint.x, nextpoint.y, depth}, hopSeconds);
        // Picking the next target now is fine because the tween was already given its own;
        // otherLane builds on the lane just targeted.
        _pos = otherLane(_pos);
        getPos();
        setCondition(0);
        co_await engine::waitSeconds(engine::Random::range(1.0f, 1.5f));
        setCondition(1);
        co_await engine::waitSeconds(charge);
        fire();
        co_await engine::waitSeconds(afterShot);
    }
}

void ufoControl::fire() {
    const engine::Vec3 at = transform().position();
    engine::SceneObject* shot = spawnFromStore(TemplateNames::skilufo, {at.x, at.y, 0});
    if (!shot) return;
    if (auto* stats = shot->get<enemyControl>()) {
        const auto* own = object().get<enemyControl>();
        // Damage is read at the moment of firing, after UFOSpawm has written the planet's row: on
        // planet 0 a shot deals 40, plus replayBonus on a stage already won.
        stats->dame = (own ? own->dame : 0) + (stageReplayed() ? replayBonus : 0);
    }
    shot->name = TemplateNames::skilufo;
}

}  // namespace game
