/*
 * Runs the boss's fight as one endless sequence begun in start: hop, wind up, strike, rest. Each
 * round spends nextpoint on its hop and at once draws the point for the following round, so from
 * then on _pos names the lane to come, not the one the boss is in. A strike takes its damage from
 * the current boss's skill record, raised when the stage is replayed, and writes it onto the
 * freshly spawned attack.
 */
#include "battle/BossControl.h"

#include "battle/CatalogueEntry.h"
#include "battle/SkillBossKame.h"
#include "battle/SpawmBoss.h"
#include "battle/StageReplay.h"
#include "battle/enemyControl.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "state/CharacterData.h"
#include "state/SkillManager.h"
#include "state/StageController.h"
#include "state/TemplateNames.h"

#include <algorithm>

namespace game {

namespace {

constexpr double burstShare = 0.1;
constexpr double beamShare = 0.1;
constexpr double thirdShare = 0.2;

// The damage of the current boss's skill k, or 0 when the record has no such skill.
int skillDamage(int k) {
    const auto roster = CharacterData::Instance();
    if (!roster) return 0;
    const SkillBoss* skill = catalogueEntry(roster->currentBoss.listSkill, k, "the boss's skills");
    return skill ? skill->damage : 0;
}

}  // namespace

// The order matters: getPos reads _pos, and the sequence hops to nextpoint in its first round, so
// both are drawn before it begins.
void BossControl::start() {
    _pos = static_cast<Pos>(engine::Random::range(1, 4));
    getPos();
    anim = object().getInChildren<engine::Animator>(true);
    setCondition(0);
    startSequence(move());
}

void BossControl::getPos() { nextpoint = {engine::Random::range(minX, maxX), laneHeight(_pos)}; }

float BossControl::burstDamage(int damage, int n, bool replay) {
    // A first boss skill with no base shots would make n 0: the burst then still splits by one.
    const int split = std::max(n, 1);
    // With damage 100 and n 3, whole-number division gives 33 here; a replay splits the raised 110
    // as a float, about 36.67.
    if (!replay) return static_cast<float>(damage / split);
    return raised(damage, burstShare, true) / static_cast<float>(split);
}

float BossControl::raised(int damage, double share, bool replay) {
    if (!replay) return static_cast<float>(damage);
    return static_cast<float>(damage * share + damage);
}

void BossControl::setCondition(int value) {
    if (auto* a = anim.get()) a->setInteger("Condition", value);
}

// Falls back to the boss's own position when target yields no object.
engine::Vec3 BossControl::targetPosition() const {
    if (const auto* point = target.get()) return point->transform().position();
    return transform().position();
}

// Picks the template by the current planet, then by index. Returns null when a manager, the
// planet's entry or the template is absent, so callers check before they set damage.
engine::SceneObject* BossControl::spawnAttack(int index, engine::Vec3 at) {
    const auto skills = SkillManager::Instance();
    const auto stages = StageController::Instance();
    if (!skills || !stages) return nullptr;
    const SkillPrefab* attacks = catalogueEntry(skills->listSkillBoss, stages->currentPlanet, "listSkillBoss");
    const auto* original = attacks ? catalogueEntry(attacks->skill, index, "the boss's attack templates") : nullptr;
    if (!original || !*original) return nullptr;
    return &engine::instantiate(**original, at);
}

engine::Sequence BossControl::move() {
    while (true) {
        // The higher count is tested first, or six bosses would stop at 1.8. Below four, timemove
        // keeps the value it already has.
        if (SpawmBoss::countboss >= 6) {
            timemove = 1.3f;
        } else if (SpawmBoss::countboss >= 4) {
            timemove = 1.8f;
        }
        const float depth = transform().position().z;
        // The hop takes 0.2 seconds of the one-second wind-up below, so the boss has landed before
        // it strikes.
        engine::Runtime::current().tweens().moveTo(object(), {nextpoint.x, nextpoint.y, depth}, hopSeconds);
        _pos = otherLane(_pos);
        getPos();

        const int roll = engine::Random::range(0, 10);
        const Attack attack = roll <= 4 ? Attack::burst : roll <= 7 ? Attack::beam : Attack::third;
        setCondition(static_cast<int>(attack));
        co_await engine::waitSeconds(windUp);

        const bool replay = stageReplayed();
        if (attack == Attack::burst) {
            const int n = engine::Random::range(countBullet, countBullet + 2);
            const float dame = burstDamage(skillDamage(0), n, replay);
            // The bound is inclusive: n 4 gives five shots, k 0 to 4, with a wait of 0.04 seconds
            // after each.
            for (int k = 0; k <= n; ++k) {
                const engine::Vec3 at = transform().position();
                const float r = engine::Random::range(-burstSpread, burstSpread);
                if (engine::SceneObject* shot = spawnAttack(0, {at.x, at.y + r, 0})) {
                    if (auto* look = shot->getInChildren<engine::SpriteRenderer>(true)) look->sortingOrder = k;
                    shot->name = TemplateNames::skilufo;
                    if (auto* stats = shot->get<enemyControl>()) stats->dame = dame;
                }
                co_await engine::waitSeconds(shotSpacing);
            }
            setCondition(0);
        } else if (attack == Attack::beam) {
            const engine::Vec3 from = targetPosition();
            if (engine::SceneObject* made = spawnAttack(1, {from.x - beamOffset, from.y, 0})) {
                if (auto* beam = made->get<SkillBossKame>()) beam->dame = raised(skillDamage(1), beamShare, replay);
                // Its end is set as it leaves, so a boss that dies while it burns cannot leave it behind.
                engine::destroy(*made, shotSpacing + beamLinger);
            }
            co_await engine::waitSeconds(shotSpacing);
            setCondition(0);
        } else {
            if (engine::SceneObject* blow = spawnAttack(2, targetPosition()))
                if (auto* stats = blow->get<enemyControl>()) stats->dame = raised(skillDamage(2), thirdShare, replay);
            co_await engine::waitSeconds(shotSpacing);
            setCondition(0);
        }
        // With a rest of 1.3, a beam round lasts about 2.34 seconds: 1 of wind-up, 0.04 after the
        // strike, then this.
        co_await engine::waitSeconds(timemove);
    }
}

}  // namespace game
