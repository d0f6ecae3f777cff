#include "content/FightScenery.h"

#include "battle/AutoPlayer.h"
#include "battle/BackGroundController.h"
#include "battle/BackdropTile.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PanelEffControl.h"
#include "battle/ShowSound.h"
#include "battle/SpawmBoss.h"
#include "battle/SpawmDau.h"
#include "battle/UFOSpawm.h"
#include "battle/WinningPnl.h"
#include "battle/bgMove.h"
#include "battle/bossbarcontrol.h"
#include "battle/lbeffgift.h"
#include "battle/spawmgold.h"
#include "content/BattleTemplates.h"
#include "content/BossTemplates.h"
#include "content/SceneContent.h"
#include "content/UfoTemplates.h"
#include "content/sound/SoundBank.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "state/SkillManager.h"

#include <string>

namespace content {

namespace {

using engine::SceneObject;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float scrollSpeed = 1;         // world units a second: the field runs by under the fight
constexpr float propsY = 0.95f;          // decorations stand on the backdrop's horizon, behind the top lane
constexpr float propsX[2] = {-5.0f, 2.6f};   // two to a tile
constexpr Vec3 bossGate{10.5f, -0.3f, 0};    // the boss and the UFOs come in from past the right edge
constexpr float pickupX = 11.2f;
constexpr int backdropOrder = -100;
constexpr int alarmOrder = 60;           // over everything on the field
// The boss warning's red edge fills the view; its four strips each sit in one corner of it (-1 left or
// bottom, 1 right or top), so that each is placed from the view's edges.
constexpr engine::Vec2 alarmSize{17.78f, 10};
struct AlarmStrip {
    const char* name;
    engine::Vec2 corner;
};
constexpr AlarmStrip alarmStrips[] = {{"top", {-1, 1}}, {"right", {1, 1}}, {"bottom", {1, -1}}, {"left", {-1, -1}}};

engine::SpriteRenderer& sprite(SceneObject& o, const engine::Sprite& look, int order) {
    auto& r = o.add<engine::SpriteRenderer>();
    r.sprite = look;
    r.sortingOrder = order;
    return r;
}

// A number with its caption after it, both flush left: the win panel's score and coins.
ui::Text& readout(const ui::UiKit& kit, SceneObject& parent, std::string name, float y, std::string caption,
                  std::string captionName) {
    auto& number = kit.label(parent, {.name = std::move(name), .at = {50, y}, .size = {260, 110}}, "0", 80);
    number.align = ui::Text::Align::Left;
    kit.label(parent, {.name = std::move(captionName), .at = {270, y}, .size = {240, 80}}, std::move(caption), 40)
        .align = ui::Text::Align::Left;
    return number;
}

}  // namespace

void FightScenery::addBackdrop(engine::Runtime& runtime, const SceneContent& content,
                               game::GamePlayUIMananger& battle) {
    // The backdrop fills the screen whatever its shape; two copies of it scroll over it, side by side, with
    // the planet's decorations standing on them.
    SceneObject& root = runtime.createObject("Background");
    battle.mainBG = sprite(root, {}, backdropOrder);
    root.add<game::BackGroundController>();
    const float width = content.art.sprite("planet/0/backdrop/0").size().x;
    for (int k = 0; k < 2; ++k) {
        SceneObject& tile = runtime.createObject("bgTile" + std::to_string(k), &root);
        tile.transform().localPosition = {static_cast<float>(k) * width, 0, 0};
        sprite(tile, {}, backdropOrder + 1);
        tile.add<game::BackdropTile>();
        auto& scroll = tile.add<game::bgMove>();
        scroll.speed = scrollSpeed;
        scroll.size = width;
        for (const float x : propsX) {
            SceneObject& prop = runtime.createObject("objectBG", &tile);
            prop.transform().localPosition = {x, propsY, 0};
            battle.objectBG.push_back(sprite(prop, {}, backdropOrder + 30));
        }
    }
}

void FightScenery::dressTemplates(engine::Runtime& runtime, const SceneContent& content) {
    if (engine::SceneObject* made = runtime.find("SkillManager"))
        if (auto* skills = made->get<game::SkillManager>()) BossTemplates::dressAttacks(runtime, *skills, content.art);
    UfoTemplates::addToStore(runtime, content.art, content.sounds);
}

void FightScenery::addSpawners(engine::Runtime& runtime, const SceneContent& content) {
    SceneObject& ufos = runtime.createObject("UFOSpawm");
    ufos.transform().localPosition = bossGate;
    ufos.add<game::UFOSpawm>().ufo = UfoTemplates::ufos(runtime, content.art);

    SceneObject& beans = runtime.createObject("SpawmDau");
    beans.transform().localPosition = {pickupX, 0, 0};
    beans.add<game::SpawmDau>().dau = UfoTemplates::beans(runtime, content.art);

    SceneObject& gold = runtime.createObject("spawmgold");
    gold.transform().localPosition = {pickupX, 0, 0};
    gold.add<game::spawmgold>().dau = UfoTemplates::coin(runtime, content.art);
}

void FightScenery::addBoss(engine::Runtime& runtime, const SceneContent& content, game::GamePlayUIMananger& battle) {
    const ArtLibrary& art = content.art;

    // The warning: a lettered panel that slides down over the display while the fight stands still, and a
    // red edge around the field while it rests.
    SceneObject& alarm = runtime.createObject("efff");
    alarm.add<game::BackGroundController>().size = alarmSize;
    for (const AlarmStrip& strip : alarmStrips) {
        SceneObject& part = runtime.createObject(std::string("alarm_") + strip.name, &alarm);
        const engine::Sprite& look = art.sprite(std::string("fx/alarm/") + strip.name);
        part.transform().localPosition = {strip.corner.x * (alarmSize.x - look.size().x) / 2,
                                          strip.corner.y * (alarmSize.y - look.size().y) / 2, 0};
        sprite(part, look, alarmOrder);
    }
    alarm.setActive(false);

    const ui::UiKit kit;
    SceneObject& canvas = kit.canvas("WarningCanvas", 5);
    SceneObject& panel = kit.shade(canvas, "PanelEff", {0.5f, 0, 0, 0.2f});
    panel.get<ui::Image>()->raycastTarget = false;
    SceneObject& sign =
        kit.picture(panel, {.name = "PanelEffControl", .at = {0, 760}}, art.sprite("ui/panel/warning")).object();
    auto& slide = sign.add<game::PanelEffControl>();
    slide._startPoint = {0, 760};
    slide._targetPoint = {0, 170};
    slide._endPoint = {0, 760};
    slide.efff = alarm;
    panel.setActive(false);

    SceneObject& gate = runtime.createObject("SpawmBoss");
    gate.transform().localPosition = bossGate;
    auto& spawner = gate.add<game::SpawmBoss>();
    spawner.Boss = BossTemplates::bosses(runtime, content.data, art);
    spawner.PanelEff = panel;
    if (auto* bar = battle.hpBarBoss.get()) {
        // The bar's group is hidden until the boss is on the field: an empty bar that shows wins the stage.
        spawner.sprpar = bar->object().transform().parent();
        bar->object().add<game::bossbarcontrol>();
    }
}

void FightScenery::addWinLabels(const SceneContent& content, game::GamePlayUIMananger& battle) {
    SceneObject* win = battle.winPanel.get();
    SceneObject* dialog = win ? win->child("Dialog") : nullptr;
    if (!dialog) return;
    const ArtLibrary& art = content.art;
    auto& labels = win->add<game::WinningPnl>();
    win->add<game::ShowSound>().sound.clip = content.sounds.clip("win");

    const ui::UiKit kit;
    kit.picture(*dialog, {.name = "ScoreIcon", .at = {-150, 165}, .size = {100, 100}}, art.sprite("ui/star/on"));
    labels.scoreTxt = readout(kit, *dialog, "scoreTxt", 165, "seconds", "ScoreCaption");

    // The coins won pop in as the panel opens.
    SceneObject& badge = kit.element(*dialog, {.name = "coinsWon", .at = {0, 35}, .size = {640, 120}});
    badge.add<game::lbeffgift>();
    kit.picture(badge, {.name = "CoinIcon", .at = {-150, 0}, .size = {100, 100}}, art.sprite("ui/coin"));
    labels.coinTxt = readout(kit, badge, "coinTxt", 0, "coins won", "CoinCaption");

    labels.bestTxt = kit.label(*dialog, {.name = "bestTxt", .at = {0, -70}, .size = {860, 80}}, "Well fought!", 48);
}

void FightScenery::addPlayer(engine::Runtime& runtime, const GameOptions& options) {
    if (options.autoplay) runtime.createObject("AutoPlayer").add<game::AutoPlayer>();
}

}  // namespace content
