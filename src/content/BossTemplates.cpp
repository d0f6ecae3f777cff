/*
 * Builds one boss template per planet and dresses the attacks the bosses use. bosses assembles
 * each boss from a picture, poses, stats, its controller and the child objects for its muzzle and
 * its entry, while dressAttacks works on the attack lists that SkillManager holds, one per planet.
 * There the first and third attacks are completed in place, and the second is replaced by a newly
 * built beam. The drawing orders come from BattleTemplates, so that bosses and their shots layer
 * correctly with the rest of the field.
 */
#include "content/BossTemplates.h"

#include "battle/BossControl.h"
#include "battle/SkillBossKame.h"
#include "battle/controlEffStart.h"
#include "battle/enemyControl.h"
#include "battle/particleRenderControl.h"
#include "battle/skillufoControl.h"
#include "content/BattleTemplates.h"
#include "content/art/ArtLibrary.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "state/GameData.h"
#include "state/SkillManager.h"
#include "state/Tags.h"
#include "state/TemplateNames.h"

#include <string>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;

// This comes to 12: over the ordinary enemies at 10, under the heroes at 20.
constexpr int bossOrder = BattleTemplates::enemyOrder + 2;
constexpr engine::Vec3 mouth{-1.25f, -0.1f, 0};   // where the boss pictures strike from

// Reuses a renderer that is already there, as catalogue attacks may bring one, and returns it for
// tinting.
engine::SpriteRenderer& picture(SceneObject& o, const engine::Sprite& look, int order) {
    auto* r = o.get<engine::SpriteRenderer>();
    if (!r) r = &o.add<engine::SpriteRenderer>();
    r->sprite = look;
    r->sortingOrder = order;
    return *r;
}

// An opponent's shot: it flies left, hurts the hero it reaches and stops the hero's bullets.
void dressShot(SceneObject& shot, float speed, float radius) {
    shot.tag = game::Tags::BossSkill;
    shot.add<engine::CircleCollider>().radius = radius;
    // A shot carries the same stats component as an enemy, with a heart of 1. Its dame is not set
    // here and keeps enemyControl's default.
    auto& stats = shot.add<game::enemyControl>();
    stats.Speed = speed;
    stats.heart = 1;
    shot.add<game::skillufoControl>();
}

// The flash and the dust the boss arrives in: both go by themselves.
void addEntry(engine::Runtime& runtime, SceneObject& boss, const ArtLibrary& art) {
    // Flash and dust are children of the boss template, so they belong to the boss and are placed
    // relative to it.
    SceneObject& flash = runtime.createObject("EntryFlash", &boss);
    picture(flash, art.sprite("fx/pop"), BattleTemplates::effectOrder).color = {1, 0.9f, 0.7f, 0.6f};
    flash.add<game::controlEffStart>();

    SceneObject& dust = runtime.createObject("EntryDust", &boss);
    dust.transform().localPosition = {0, -1.3f, 0};
    auto& puff = dust.add<engine::ParticleEffect>();
    puff.startColor = {0.85f, 0.8f, 0.7f, 0.8f};
    puff.burst = 40;
    // No steady emission and no loop: the dust is one burst of 40.
    puff.emissionRate = 0;
    puff.duration = 0.1f;
    puff.lifetime = 1.2f;
    puff.speed = 2.5f;
    puff.startSize = 0.35f;
    puff.loop = false;
    puff.sortingOrder = bossOrder + 1;
    dust.add<game::particleRenderControl>();
}

}  // namespace

std::vector<Ref<SceneObject>> BossTemplates::bosses(engine::Runtime& runtime, const game::GameData& data,
                                                     const ArtLibrary& art) {
    std::vector<Ref<SceneObject>> made;
    for (int planet = 0; planet < data.planetCount(); ++planet) {
        const std::string path = "boss/" + std::to_string(planet);
        // Every planet's boss gets the same name, so the templates are told apart by their place
        // in the returned list, which is the planet's number.
        SceneObject& boss = runtime.createTemplate(std::string(game::TemplateNames::boss1));
        boss.tag = game::Tags::Boss;
        picture(boss, art.sprite(path), bossOrder);
        auto& poses = boss.add<engine::Animator>();
        // Values 1 to 3 are separate states although they share one picture, so each attack can be
        // given its own look here without touching the code that sets the value.
        poses.states = {{.name = "rest", .value = 0, .frames = {art.sprite(path)}},
                        {.name = "beam", .value = 1, .frames = {art.sprite(path + "/attack")}},
                        {.name = "burst", .value = 2, .frames = {art.sprite(path + "/attack")}},
                        {.name = "third", .value = 3, .frames = {art.sprite(path + "/attack")}}};
        boss.add<engine::BoxCollider>().size = {2.2f, 2.6f};
        auto& stats = boss.add<game::enemyControl>();
        // Bosses are numbered from 10 up by planet, so planet 2 has type 12.
        stats.TypeEnemy = 10 + planet;
        stats.Speed = 0;   // it hops; it never walks
        stats.dame = 0;
        auto& control = boss.add<game::BossControl>();
        // An empty child marks the muzzle: it moves with the boss, so its position stays right
        // wherever the boss hops.
        SceneObject& target = runtime.createObject("target", &boss);
        target.transform().localPosition = mouth;
        control.target = target;
        addEntry(runtime, boss, art);
        made.push_back(boss.ref());
    }
    return made;
}

void BossTemplates::dressAttacks(engine::Runtime& runtime, game::SkillManager& skills, const ArtLibrary& art) {
    for (std::size_t planet = 0; planet < skills.listSkillBoss.size(); ++planet) {
        auto& attacks = skills.listSkillBoss[planet].skill;
        const std::string path = "bossattack/" + std::to_string(planet) + "/";
        // Only the body, stats and behaviour are added; the first attack keeps the picture it came
        // with, while the third is given one below.
        if (attacks.size() > 0 && attacks[0]) dressShot(*attacks[0], shotSpeed, 0.25f);
        // The size alone is checked, because whatever the entry holds is overwritten.
        if (attacks.size() > 1) {
            // The beam's object stands at its right end, in front of the boss; picture and area reach left.
            SceneObject& beam = runtime.createTemplate("kameBoss");
            beam.tag = game::Tags::KameBoss;
            auto& area = beam.add<engine::BoxCollider>();
            area.size = {beamLength, 0.7f};
            // Shifted left by half its length, the box ends exactly at the object's position. The
            // picture's child below takes the same shift and must keep matching it.
            area.offset = {-beamLength / 2, 0};
            beam.add<game::SkillBossKame>();
            SceneObject& body = runtime.createObject("beamBody", &beam);
            body.transform().localPosition = {-beamLength / 2, 0, 0};
            picture(body, art.sprite(path + "1"), BattleTemplates::shotOrder);
            attacks[1] = beam.ref();
        }
        if (attacks.size() > 2 && attacks[2]) {
            picture(*attacks[2], art.sprite(path + "2"), BattleTemplates::shotOrder);
            // The third attack is an ordinary shot with its own speed and a much wider hit circle,
            // 0.8 against 0.25.
            dressShot(*attacks[2], thirdSpeed, 0.8f);
        }
    }
}

}  // namespace content
