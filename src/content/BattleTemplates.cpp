/*
 * Builds the objects a fight copies from, in three independent entry points. addToStore makes
 * named effects and the big coin and files them in the resource store, skipping names already
 * there. dress works on the templates that SkillManager already holds: it adds pictures, colliders
 * and behaviours in place, except for each hero's beam, which it builds anew and puts into the
 * list. enemies makes one template per planet from the tuning values. The small helpers above them
 * share the drawing orders of the header, which decide what covers what on the field.
 */
#include "content/BattleTemplates.h"

#include "battle/Skill3Control.h"
#include "battle/daucontrol.h"
#include "battle/destroyGOBS.h"
#include "battle/effSControl.h"
#include "battle/effskill1Control.h"
#include "battle/enemyControl.h"
#include "battle/skill1Control.h"
#include "battle/telecontrol.h"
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

using engine::Color;
using engine::Ref;
using engine::SceneObject;

// Forms are numbered 0 to 2 in the art paths; dress leaves figures beyond these as they are.
constexpr int formCount = 3;
constexpr float beamLength = 10;   // the beam's picture starts at the muzzle and reaches this far

// Takes over a renderer the object already has and adds one only when there is none, so it works
// both for catalogue templates and for objects made here. The renderer is returned so that the
// caller can tint it.
engine::SpriteRenderer& picture(SceneObject& o, const ArtLibrary& art, const std::string& name, int order) {
    auto& r = o.get<engine::SpriteRenderer>() ? *o.get<engine::SpriteRenderer>() : o.add<engine::SpriteRenderer>();
    r.sprite = art.sprite(name);
    r.sortingOrder = order;
    return r;
}

// A spray of particles in the effect's colour, once, as the effect appears.
engine::ParticleEffect& sparks(SceneObject& o, Color color, int count, float speed) {
    // With emissionRate 0 and loop off, the burst is the only source of particles: count of them
    // at once, and no more.
    auto& p = o.add<engine::ParticleEffect>();
    p.startColor = color;
    p.burst = count;
    p.emissionRate = 0;
    p.duration = 0.05f;
    p.lifetime = 0.45f;
    p.speed = speed;
    p.startSize = 0.16f;
    p.loop = false;
    // One above the effect's own picture, so the spray is drawn over it.
    p.sortingOrder = BattleTemplates::effectOrder + 1;
    return p;
}

// The delay is set on the template, in seconds, so an effect's lifetime is fixed here and not
// where it is spawned.
void fades(SceneObject& o, float seconds) { o.add<game::destroyGOBS>().timeDelay = seconds; }

// An effect that shows a picture, sprays and goes.
SceneObject& flash(engine::Runtime& runtime, const ArtLibrary& art, std::string_view name, const std::string& look,
                   float seconds, Color color, float scale = 1) {
    SceneObject& o = runtime.createTemplate(std::string(name));
    o.transform().localScale = {scale, scale, 1};
    picture(o, art, look, BattleTemplates::effectOrder);
    sparks(o, color, 12, 3);
    fades(o, seconds);
    return o;
}

// The tag tells one kind of pickup from another, since the behaviour is the same for all. numAdd
// keeps daucontrol's own default here; the coin in dress sets it explicitly.
SceneObject& pickup(engine::Runtime& runtime, const ArtLibrary& art, std::string_view name, const std::string& look,
                    std::string_view tag, float radius) {
    SceneObject& o = runtime.createTemplate(std::string(name));
    o.tag = tag;
    picture(o, art, look, BattleTemplates::pickupOrder);
    o.add<engine::CircleCollider>().radius = radius;
    o.add<game::daucontrol>();
    return o;
}

// The path must end in a slash: "hero/0/1/" leads to "hero/0/1/figure" and "hero/0/1/attack". Each
// pose is a single frame, chosen by its state value, and the guard frame is also the picture the
// renderer starts with.
void dressFigure(SceneObject& figure, const ArtLibrary& art, const std::string& path) {
    picture(figure, art, path + "figure", BattleTemplates::heroOrder);
    auto& anim = figure.add<engine::Animator>();
    anim.states = {{.name = "guard", .value = 0, .frames = {art.sprite(path + "figure")}},
                   {.name = "attack", .value = 1, .frames = {art.sprite(path + "attack")}}};
}

// The mass sets the flying speed, because the shot is pushed with a fixed impulse: at 10 and a
// mass of 0.8 it flies 12.5 units a second. It must be above 0, which BattleTuning::problem checks
// for loaded values.
void dressBullet(SceneObject& shot, const ArtLibrary& art, const std::string& look, engine::Vec2 size, float mass) {
    shot.tag = game::Tags::bulletskill;
    picture(shot, art, look, BattleTemplates::shotOrder);
    shot.add<engine::BoxCollider>().size = size;
    shot.add<engine::Rigidbody>().mass = mass;
    shot.add<game::skill1Control>();
}

// The beam stands from the muzzle to the right: its picture and its area start at the object's position.
Ref<SceneObject> beam(engine::Runtime& runtime, const ArtLibrary& art, const std::string& path) {
    SceneObject& o = runtime.createTemplate("kame");
    auto& area = o.add<engine::BoxCollider>();
    area.size = {beamLength, 0.9f};
    // A box is centred on its offset, so moving it by half its length, 5 of 10, makes it cover x
    // from 0 to 10 and nothing behind the muzzle.
    area.offset = {beamLength / 2, 0};
    o.add<game::Skill3Control>();
    // The picture sits on a child so that it can be shifted by the same half length while the root
    // stays at the muzzle. Change both together, or what is seen and what hits drift apart.
    SceneObject& body = runtime.createObject("beamBody", &o);
    body.transform().localPosition = {beamLength / 2, 0, 0};
    picture(body, art, path + "beam", BattleTemplates::shotOrder);
    return o.ref();
}

// The pillar of skill 4, with a shock wave that hits the ordinary opponents around it once more.
void dressNova(engine::Runtime& runtime, SceneObject& nova, const ArtLibrary& art, const std::string& path) {
    // Unlike the beam, the nova is dressed in place and stays centred on its object. The shock
    // wave is a child with its own collider and behaviour, so its hits are handled apart from the
    // pillar's.
    picture(nova, art, path + "nova", BattleTemplates::shotOrder);
    nova.add<engine::BoxCollider>().size = {3.2f, 5.2f};
    nova.add<game::Skill3Control>();
    SceneObject& wave = runtime.createObject("shockwave", &nova);
    wave.transform().localScale = {1.6f, 1.6f, 1};
    auto& look = picture(wave, art, "fx/blast", BattleTemplates::shotOrder + 1);
    // Drawn one order above the pillar, the wave is partly transparent so that the pillar still
    // shows through.
    look.color = {1, 1, 1, 0.7f};
    wave.add<engine::CircleCollider>().radius = 1.2f;
    wave.add<game::effSControl>();
}

}  // namespace

void BattleTemplates::addToStore(engine::Runtime& runtime, const ArtLibrary& art) {
    engine::ResourceStore& store = runtime.resources();
    // Files an object under its own name, the same one the has() checks ask for; a different key
    // would make every later call build the object again.
    const auto keep = [&store](SceneObject& made) { store.add(made.name, made); };
    if (!store.has(game::TemplateNames::tele)) {
        SceneObject& tele = runtime.createTemplate(std::string(game::TemplateNames::tele));
        // One order behind the heroes, so a figure stands in front of it.
        picture(tele, art, "fx/tele/0", heroOrder - 1);
        tele.add<game::telecontrol>().spr = {art.sprite("fx/tele/0"), art.sprite("fx/tele/1")};
        keep(tele);
    }
    // The numbers are the seconds the effect lasts, then its spark colour, then its scale, which
    // is 1 when left out.
    if (!store.has(game::TemplateNames::effDau)) keep(flash(runtime, art, game::TemplateNames::effDau, "fx/bean", 0.8f, {0.5f, 1, 0.5f, 1}, 1.2f));
    if (!store.has(game::TemplateNames::coinEff)) keep(flash(runtime, art, game::TemplateNames::coinEff, "fx/coin", 0.5f, {1, 0.85f, 0.2f, 1}, 0.7f));
    if (!store.has(game::TemplateNames::effng)) keep(flash(runtime, art, game::TemplateNames::effng, "fx/contact", 0.5f, {1, 0.4f, 0.3f, 1}));
    if (!store.has(game::TemplateNames::coinsbig)) keep(pickup(runtime, art, game::TemplateNames::coinsbig, "pickup/bigcoin", game::Tags::bigcoin, 0.5f));
    // The death effect of a UFO's or boss's shot.
    const std::string shotEffect = game::TemplateNames::deathEffectOf(game::TemplateNames::skilufo);
    // The name is derived from the shot's name by deathEffectOf, so the effect is found by whoever
    // derives it the same way.
    if (!store.has(shotEffect)) keep(flash(runtime, art, shotEffect, "fx/pop", 0.4f, {1, 0.6f, 0.9f, 1}, 0.6f));
}

void BattleTemplates::dress(engine::Runtime& runtime, game::SkillManager& skills, const game::GameData& data,
                            const ArtLibrary& art, const BattleTuning& tuning) {
    // The hero's number indexes both lists and the art path. Either list may be shorter than
    // heroCount, so each is checked on its own.
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        const std::string path = "hero/" + std::to_string(hero) + "/";
        if (static_cast<std::size_t>(hero) < skills.playerList.size()) {
            auto& figures = skills.playerList[static_cast<std::size_t>(hero)].skill;
            for (int form = 0; form < formCount && static_cast<std::size_t>(form) < figures.size(); ++form)
                if (SceneObject* figure = figures[static_cast<std::size_t>(form)].get())
                    dressFigure(*figure, art, path + std::to_string(form) + "/");
        }
        // This comes after the figures on purpose: a hero without a shot list still gets his
        // figures dressed.
        if (static_cast<std::size_t>(hero) >= skills.listSkillPlayer.size()) continue;
        auto& shots = skills.listSkillPlayer[static_cast<std::size_t>(hero)].skill;
        // The position in the list decides the kind of shot: 0 bullet, 1 orb, 2 beam, 3 nova. A
        // short list or an empty entry just leaves that shot out.
        if (shots.size() > 0 && shots[0]) dressBullet(*shots[0], art, path + "bullet", {0.6f, 0.3f}, tuning.hero.bulletMass);
        if (shots.size() > 1 && shots[1]) dressBullet(*shots[1], art, path + "orb", {0.4f, 0.4f}, tuning.hero.bulletMass);
        // No test for an empty entry is needed here, because the entry is replaced by a new
        // template and not dressed.
        if (shots.size() > 2) shots[2] = beam(runtime, art, path);
        if (shots.size() > 3 && shots[3]) dressNova(runtime, *shots[3], art, path);
    }
    for (auto& aura : skills.effSaiyaList)
        if (SceneObject* look = aura.get()) {
            // Behind the body, centred a little above its middle.
            look->transform().localPosition = {0, 0.15f, 0};
            // The object's own name is the name of its sprite, so renaming an aura in the
            // catalogue needs the same change in the art. Its order, 18, puts it behind the heroes
            // at 20.
            picture(*look, art, look->name, heroOrder - 2).color = {1, 1, 1, 0.85f};
        }
    if (SceneObject* spark = skills.effSkill1.get()) {
        picture(*spark, art, "fx/spark", effectOrder);
        spark->transform().localScale = {0.6f, 0.6f, 1};
        sparks(*spark, {0.76f, 0.89f, 1, 1}, 10, 3);
        spark->add<game::effskill1Control>();
        fades(*spark, 0.3f);
    }
    // Each row names a SkillManager member through a pointer to member, so one loop can dress all
    // three bursts; a further burst needs only a new row.
    const struct {
        Ref<SceneObject> game::SkillManager::*entry;
        float seconds;
        Color color;
    } bursts[] = {{&game::SkillManager::effShitBay, 0.5f, {1, 0.7f, 0.3f, 1}},
                  {&game::SkillManager::effBossDied, 1.2f, {1, 0.5f, 0.2f, 1}},
                  {&game::SkillManager::effUfo, 0.6f, {0.6f, 1, 1, 1}}};
    for (const auto& b : bursts)
        if (SceneObject* burst = (skills.*b.entry).get()) {
            // As with the auras, the sprite is looked up by the object's name.
            picture(*burst, art, burst->name, effectOrder);
            sparks(*burst, b.color, 16, 4);
            fades(*burst, b.seconds);
        }
    if (SceneObject* coin = skills.coin.get()) {
        coin->tag = game::Tags::gold;
        picture(*coin, art, "pickup/gold", pickupOrder);
        coin->add<engine::CircleCollider>().radius = 0.3f;
        coin->add<game::daucontrol>().numAdd = 1;   // a dying opponent's drop is worth 2
    }
}

// The result is ordered by planet, so its index is the planet's number. kind must be 0 or 1: any
// other value would take the second enemy's stats but ask for a picture of its own number. Planet
// 2 gives "enemy2" for kind 0 and "enemyB2" for kind 1.
std::vector<Ref<SceneObject>> BattleTemplates::enemies(engine::Runtime& runtime, const game::GameData& data,
                                                       const ArtLibrary& art, const BattleTuning& tuning, int kind) {
    std::vector<Ref<SceneObject>> made;
    for (int planet = 0; planet < data.planetCount(); ++planet) {
        // The tuning may list fewer planets than the game data; enemiesOf then repeats its last
        // entry.
        const BattleTuning::Planet& pair = tuning.enemiesOf(planet);
        const BattleTuning::Enemy& stats = kind == 0 ? pair.first : pair.second;
        SceneObject& o = runtime.createTemplate((kind == 0 ? "enemy" : "enemyB") + std::to_string(planet));
        o.tag = game::Tags::enemy;
        picture(o, art, "enemy/" + std::to_string(planet) + "/" + std::to_string(kind), enemyOrder);
        o.add<engine::BoxCollider>().size = {1.0f, 1.1f};
        auto& control = o.add<game::enemyControl>();
        control.TypeEnemy = stats.TypeEnemy;
        control.Speed = stats.Speed;
        control.dame = stats.dame;
        control.heart = stats.heart;
        made.push_back(o.ref());
    }
    return made;
}

}  // namespace content
