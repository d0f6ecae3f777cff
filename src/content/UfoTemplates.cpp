#include "content/UfoTemplates.h"

#include "battle/ShowSound.h"
#include "battle/daucontrol.h"
#include "battle/enemyControl.h"
#include "battle/skillufoControl.h"
#include "battle/ufoControl.h"
#include "content/BattleTemplates.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/SoundBank.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "state/Tags.h"
#include "state/TemplateNames.h"

#include <string>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;

// Each kind needs two pictures: kinds 0 to 2 use ufo/0 to ufo/2 and the charge pose under each.
constexpr int ufoKinds = 3;

engine::SpriteRenderer& picture(SceneObject& o, const engine::Sprite& look, int order) {
    auto& r = o.add<engine::SpriteRenderer>();
    r.sprite = look;
    r.sortingOrder = order;
    return r;
}

// The tag does three jobs: it names the template, marks the object and completes the picture path,
// so a tag with the text "gold" loads pickup/gold. Changing a tag's text therefore needs a picture
// of the same name.
SceneObject& pickup(engine::Runtime& runtime, const ArtLibrary& art, std::string_view tag, float radius) {
    SceneObject& o = runtime.createTemplate(std::string(tag));
    o.tag = tag;
    picture(o, art.sprite("pickup/" + std::string(tag)), BattleTemplates::pickupOrder);
    o.add<engine::CircleCollider>().radius = radius;
    o.add<game::daucontrol>();
    return o;
}

}  // namespace

std::vector<Ref<SceneObject>> UfoTemplates::ufos(engine::Runtime& runtime, const ArtLibrary& art) {
    std::vector<Ref<SceneObject>> made;
    for (int kind = 0; kind < ufoKinds; ++kind) {
        const std::string path = "ufo/" + std::to_string(kind);
        SceneObject& ufo = runtime.createTemplate("ufo" + std::to_string(kind + 1));
        ufo.tag = game::Tags::enemy;
        picture(ufo, art.sprite(path), BattleTemplates::enemyOrder + 1);
        auto& poses = ufo.add<engine::Animator>();
        poses.states = {{.name = "fly", .value = 0, .frames = {art.sprite(path)}},
                        {.name = "charge", .value = 1, .frames = {art.sprite(path + "/charge")}}};
        ufo.add<engine::BoxCollider>().size = {1.5f, 0.9f};
        auto& stats = ufo.add<game::enemyControl>();
        // Kinds 0, 1 and 2 become types 5, 6 and 7, on templates named ufo1, ufo2 and ufo3.
        stats.TypeEnemy = 5 + kind;
        stats.Speed = ufoDrift;
        ufo.add<game::ufoControl>();
        made.push_back(ufo.ref());
    }
    return made;
}

void UfoTemplates::addToStore(engine::Runtime& runtime, const ArtLibrary& art, const SoundBank& sounds) {
    engine::ResourceStore& store = runtime.resources();
    // Later calls stop here, before a second template of the same name is created.
    if (store.has(game::TemplateNames::skilufo)) return;
    SceneObject& shot = runtime.createTemplate(std::string(game::TemplateNames::skilufo));
    shot.tag = game::Tags::BossSkill;
    picture(shot, art.sprite("shot/ufo"), BattleTemplates::shotOrder);
    shot.add<engine::BoxCollider>().size = {0.6f, 0.3f};
    auto& stats = shot.add<game::enemyControl>();
    stats.Speed = shotSpeed;
    stats.heart = 1;
    shot.add<game::skillufoControl>();
    shot.add<game::ShowSound>().sound.clip = sounds.clip("ufo_shot");
    store.add(shot.name, shot);
}

std::vector<Ref<SceneObject>> UfoTemplates::beans(engine::Runtime& runtime, const ArtLibrary& art) {
    return {pickup(runtime, art, game::Tags::dau, 0.35f).ref(), pickup(runtime, art, game::Tags::daumau, 0.35f).ref(),
            pickup(runtime, art, game::Tags::daumana, 0.35f).ref()};
}

Ref<SceneObject> UfoTemplates::coin(engine::Runtime& runtime, const ArtLibrary& art) {
    SceneObject& gold = pickup(runtime, art, game::Tags::gold, 0.3f);
    // The pointer is not null here, since pickup() has just added this part.
    gold.get<game::daucontrol>()->numAdd = coinValue;
    return gold.ref();
}

}  // namespace content
