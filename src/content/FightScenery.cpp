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
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "state/SkillManager.h"

#include <string>

namespace content {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float scrollSpeed = 1;         // world units a second: the field runs by under the fight
constexpr float propsY = 0.95f;          // decorations stand on the backdrop's horizon, behind the top lane
constexpr float propsX[2] = {-5.0f, 2.6f};   // two to a tile
constexpr Vec3 bossGate{10.5f, -0.3f, 0};    // the boss and the UFOs come in from past the right edge
constexpr float pickupX = 11.2f;
constexpr Vec2 centre{0.5f, 0.5f};
constexpr int backdropOrder = -100;
constexpr int alarmOrder = 60;           // over everything on the field

engine::SpriteRenderer& sprite(SceneObject& o, const engine::Sprite& look, int order) {
    auto& r = o.add<engine::SpriteRenderer>();
    r.sprite = look;
    r.sortingOrder = order;
    return r;
}

SceneObject& element(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name), &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& rect = o.add<ui::UiRect>();
    rect.anchor = centre;
    rect.size = size;
    return o;
}

ui::Image& image(SceneObject& o, const engine::Sprite& look) {
    auto& i = o.add<ui::Image>();
    i.sprite = look;
    i.raycastTarget = false;
    return i;
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize,
                ui::Text::Align align = ui::Text::Align::Center) {
    auto& t = element(parent, std::move(name), at, size).add<ui::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.bold = true;
    t.align = align;
    return t;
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
    sprite(alarm, art.sprite("fx/alarm"), alarmOrder);
    alarm.add<game::BackGroundController>();
    alarm.setActive(false);

    SceneObject& canvas = runtime.createObject("WarningCanvas");
    canvas.add<ui::Canvas>().sortingOrder = 5;
    canvas.add<ui::UiRect>().stretch = true;
    SceneObject& panel = element(canvas, "PanelEff", {0, 0}, {0, 0});
    panel.get<ui::UiRect>()->stretch = true;
    image(panel, {}).color = {0.5f, 0, 0, 0.2f};
    SceneObject& sign = element(panel, "PanelEffControl", {0, 760}, {1400, 360});
    image(sign, art.sprite("ui/panel/warning"));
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

    image(element(*dialog, "ScoreIcon", {-150, 165}, {100, 100}), art.sprite("ui/star/on"));
    labels.scoreTxt = label(*dialog, "scoreTxt", {50, 165}, {260, 110}, "0", 80, ui::Text::Align::Left);
    label(*dialog, "ScoreCaption", {270, 165}, {260, 80}, "seconds", 40, ui::Text::Align::Left);

    // The coins won pop in as the panel opens.
    SceneObject& badge = element(*dialog, "coinsWon", {0, 35}, {640, 120});
    badge.add<game::lbeffgift>();
    image(element(badge, "CoinIcon", {-150, 0}, {100, 100}), art.sprite("ui/coin"));
    labels.coinTxt = label(badge, "coinTxt", {50, 0}, {260, 110}, "0", 80, ui::Text::Align::Left);
    label(badge, "CoinCaption", {270, 0}, {260, 80}, "coins won", 40, ui::Text::Align::Left);

    labels.bestTxt = label(*dialog, "bestTxt", {0, -70}, {860, 80}, "Well fought!", 48);
}

void FightScenery::addPlayer(engine::Runtime& runtime, const GameOptions& options) {
    if (options.autoplay) runtime.createObject("AutoPlayer").add<game::AutoPlayer>();
}

}  // namespace content
