#include "content/PlayTestScene.h"

#include "ads/AdmobSetting.h"
#include "ads/RewardedVideoAds.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/SpawmEnemy.h"
#include "battle/destroyGOBS.h"
#include "battle/effKamecontrol.h"
#include "content/BattleTemplates.h"
#include "content/FightScenery.h"
#include "content/sound/SoundBank.h"
#include "menu/StageManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "state/SkillManager.h"
#include "state/StageController.h"
#include "state/StateServices.h"

#include <array>
#include <string>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;
using game::GamePlayUIMananger;
using game::PlayerControl;

// The field, in world units: the camera shows 5 above and below the centre; objects that leave its area
// (wider than the widest phone screen) are gone.
constexpr Vec2 cameraArea{25, 12};
constexpr float spawnX = 11.2f;          // just past the right edge of the widest screen
constexpr std::array<float, 3> laneY{1.5f, -0.3f, -2.1f};
constexpr Vec3 heroStart{-3.64f, -0.3f, 0};
constexpr Vec3 palm{0.46f, 0.16f, 0};    // where the battle figure's open palm is

// ---- services

void addServices(engine::Runtime& runtime, const SceneContent& content) {
    game::StateServices::create(runtime, content.data, content.art, content.sounds);

    // Kept only when the battle is the first scene of the run; then it plays the first stage.
    auto& stages = runtime.createObject("StageController").add<game::StageController>();
    stages.useSceneData(content.data.layout, content.data.progress);
    if (!content.data.layout.listPlanet.empty() && !content.data.layout.listPlanet.front().listStage.empty())
        stages.stageNow = content.data.layout.listPlanet.front().listStage.front();

    // The ad service and its rewarded-video companion share one object, as in the menu.
    SceneObject& ads = runtime.createObject("AdmobSetting");
    ads.add<game::AdmobSetting>().configure(content.ads);
    ads.add<game::RewardedVideoAds>().gameID = content.ads.videoGameId;
}

// The battle catalogue's templates, dressed for the fight, and the resource store's.
void addCatalogue(engine::Runtime& runtime, const SceneContent& content, const BattleTuning& tuning) {
    game::StateServices::createSkillManager(runtime, content.data, content.art);
    if (SceneObject* made = runtime.find("SkillManager"))
        if (auto* skills = made->get<game::SkillManager>())
            BattleTemplates::dress(runtime, *skills, content.data, content.art, tuning);
    BattleTemplates::addToStore(runtime, content.art);
}

// ---- the field

engine::SpriteRenderer& sprite(SceneObject& parent, std::string name, Vec3 at, const engine::Sprite& look, int order) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name), &parent);
    o.transform().localPosition = at;
    auto& r = o.add<engine::SpriteRenderer>();
    r.sprite = look;
    r.sortingOrder = order;
    return r;
}

void addCamera(engine::Runtime& runtime) {
    SceneObject& camera = runtime.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.add<engine::Camera>().background = {0.04f, 0.04f, 0.1f, 1};
    camera.add<engine::BoxCollider>().size = cameraArea;
}

// The hero stands on the grid of its parent; its children are the muzzles and effects its skills use.
PlayerControl& addHero(engine::Runtime& runtime, const SceneContent& content, const BattleTuning& tuning,
                       GamePlayUIMananger& battle) {
    SceneObject& field = runtime.createObject("HeroField");
    SceneObject& hero = runtime.createObject("Player", &field);
    hero.tag = "Player";
    hero.transform().localPosition = heroStart;
    hero.add<engine::BoxCollider>().size = {0.9f, 1.4f};
    auto& move = hero.add<engine::AudioSource>();
    move.clip = content.sounds.clip("tick");
    auto& control = hero.add<PlayerControl>();
    control.audiS = move;
    control.minObjectSkill = tuning.hero.minObjectSkill;
    control.maxObjectSkill = tuning.hero.maxObjectSkill;
    control.timeDelaySkill1 = tuning.hero.timeDelaySkill1;
    control.timeDelaySkill2 = tuning.hero.timeDelaySkill2;
    control.timeDelaySkill3 = tuning.hero.timeDelaySkill3;
    control.timeDelaySkill4 = tuning.hero.timeDelaySkill4;

    const ArtLibrary& art = content.art;
    // The hero's shadow on the ground: its battle sprite, flattened and darkened.
    auto& shadow = sprite(hero, "playerImg", {0, -0.78f, 0}, {}, BattleTemplates::heroOrder - 5);
    shadow.object().transform().localScale = {0.9f, 0.18f, 1};
    shadow.color = {0, 0, 0, 0.4f};
    battle.playerImg = shadow;

    auto& glow = sprite(hero, "EffNor", {0, -0.55f, 0}, art.sprite("fx/charge"), BattleTemplates::heroOrder - 4);
    glow.object().transform().localScale = {1.4f, 0.5f, 1};
    glow.color = {0.5f, 0.8f, 1, 0.45f};
    control.EffNor = glow.object();

    auto& flames = sprite(hero, "EffSaiyan", {0, 0.2f, 0}, art.sprite("fx/transform"), BattleTemplates::heroOrder - 3);
    flames.color = {1, 0.85f, 0.4f, 0.8f};
    control.EffSaiyan = flames.object();

    auto& circle = sprite(hero, "circleEffect", palm + Vec3{0.12f, 0, 0}, {}, BattleTemplates::heroOrder + 2);
    circle.object().transform().localScale = {0.7f, 0.7f, 1};
    control.circleEffect = circle.object();

    // The glow in the palm while skills 1 and 2 fire, in the colour of the hero's form.
    auto& hand = sprite(hero, "skill1", palm, art.sprite("fx/charge"), BattleTemplates::heroOrder + 1);
    hand.object().transform().localScale = {0.55f, 0.55f, 1};
    hand.object().add<game::effKamecontrol>();
    hand.object().setActive(false);
    control.skill1 = hand.object();

    SceneObject& nova = runtime.createObject("EffSkillKame", &hero);
    nova.transform().localPosition = {2.6f, 0, 0};
    control.EffSkillKame = nova;
    return control;
}

// The enemy spawner with its three lane points, top to bottom.
void addEnemySpawner(engine::Runtime& runtime, const SceneContent& content, const BattleTuning& tuning) {
    SceneObject& spawner = runtime.createObject("SpawmEnemy");
    spawner.transform().localPosition = {spawnX, 0, 0};
    for (std::size_t lane = 0; lane < laneY.size(); ++lane)
        runtime.createObject("lane" + std::to_string(lane), &spawner).transform().localPosition = {0, laneY[lane], 0};
    auto& waves = spawner.add<game::SpawmEnemy>();
    waves.Enemy = BattleTemplates::enemies(runtime, content.data, content.art, tuning, 0);
    waves.Enemy2 = BattleTemplates::enemies(runtime, content.data, content.art, tuning, 1);
    waves.maxEnemy = 100;
}

// The burst of light around the hero as the battle opens.
void addOpening(engine::Runtime& runtime, const ArtLibrary& art, GamePlayUIMananger& battle) {
    SceneObject& field = *runtime.find("HeroField");
    auto& look = sprite(field, "effectSaiyan", heroStart, art.sprite("fx/transform"), BattleTemplates::effectOrder);
    SceneObject& effect = look.object();
    effect.transform().localScale = {1.6f, 1.6f, 1};
    auto& burst = effect.add<engine::ParticleEffect>();
    burst.startColor = {1, 0.9f, 0.5f, 1};
    burst.burst = 30;
    burst.emissionRate = 0;
    burst.speed = 4;
    burst.loop = false;
    effect.add<game::destroyGOBS>().timeDelay = 1.2f;
    effect.setActive(false);
    battle.effectSaiyan = effect;
}

// ---- the heads-up display

SceneObject& element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name), &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& rect = o.add<ui::UiRect>();
    rect.anchor = anchor;
    rect.size = size;
    return o;
}

ui::Image& image(SceneObject& o, const engine::Sprite& look) {
    auto& i = o.add<ui::Image>();
    i.sprite = look;
    return i;
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size, std::string text, float fontSize) {
    auto& t = element(parent, std::move(name), anchor, at, size).add<ui::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.bold = true;
    return t;
}

constexpr Vec2 centre{0.5f, 0.5f};

// A bar: the slider holds the value and draws nothing itself (it has no size); the filled picture over the
// frame shows it.
ui::Slider& bar(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, const ArtLibrary& art, const std::string& fill) {
    SceneObject& group = element(parent, std::move(name), anchor, at, {0, 0});
    auto& slider = group.add<ui::Slider>();
    slider.interactable = false;
    image(element(group, "Frame", centre, {0, 0}, {620, 64}), art.sprite("ui/bar/frame")).raycastTarget = false;
    auto& shown = image(element(group, "Fill", centre, {0, 0}, {600, 44}), art.sprite("ui/bar/" + fill));
    shown.type = ui::Image::Type::Filled;
    shown.fillMethod = ui::Image::FillMethod::Horizontal;
    shown.raycastTarget = false;
    shown.setFillAmount(0);
    slider.addListener([s = Ref<ui::Slider>(slider), f = Ref<ui::Image>(shown)](float) {
        if (s && f) f->setFillAmount(s->normalizedValue());
    });
    return slider;
}

template <class T>
ui::Button& button(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size, const engine::Sprite& look,
                   Ref<T> target, void (T::*method)()) {
    SceneObject& o = element(parent, std::move(name), anchor, at, size);
    image(o, look);
    auto& b = o.add<ui::Button>();
    b.addListener(ui::Button::call(target, method));
    return b;
}

// A bean button with its cooldown sweep and its stock in the corner.
ui::Button& bean(SceneObject& hud, std::string name, Vec2 at, const ArtLibrary& art, const char* colour,
                 Ref<GamePlayUIMananger> battle, void (GamePlayUIMananger::*press)(), Ref<ui::Image>& overlay,
                 Ref<ui::Text>& stock, const char* overlayName, const char* stockName) {
    auto& b = button(hud, std::move(name), {0, 0}, at, {180, 180}, art.sprite(std::string("ui/bean/") + colour), battle, press);
    SceneObject& self = b.object();
    auto& sweep = image(element(self, overlayName, centre, {0, 0}, {180, 180}), art.sprite("ui/cooldown"));
    sweep.type = ui::Image::Type::Filled;
    sweep.fillMethod = ui::Image::FillMethod::Radial360;
    sweep.raycastTarget = false;
    overlay = sweep;
    stock = label(self, stockName, centre, {62, -62}, {90, 70}, "", 46);
    return b;
}

void addHud(engine::Runtime& runtime, const ArtLibrary& art, GamePlayUIMananger& battle, Ref<PlayerControl> hero) {
    SceneObject& hud = runtime.createObject("Canvas");
    hud.add<ui::Canvas>();
    hud.add<ui::UiRect>().stretch = true;
    const Ref<GamePlayUIMananger> controller(battle);

    // Top left: the hero's portrait and bars.
    constexpr Vec2 topLeft{0, 1};
    auto& face = image(element(hud, "playerAvatarImg", topLeft, {110, -110}, {160, 160}), {});
    face.raycastTarget = false;
    battle.playerAvatarImg = face;
    battle.healthPlayerSld = bar(hud, "healthPlayerSld", topLeft, {530, -82}, art, "health");
    battle.manaPlayerSld = bar(hud, "manaPlayerSld", topLeft, {530, -150}, art, "mana");

    // Top middle: seconds survived and the coins.
    constexpr Vec2 top{0.5f, 1};
    image(element(hud, "ScoreIcon", top, {-70, -72}, {90, 90}), art.sprite("ui/star/on")).raycastTarget = false;
    battle.scoreTxt = label(hud, "scoreTxt", top, {60, -72}, {200, 90}, "0", 64);
    battle.scoreTxt->align = ui::Text::Align::Left;
    image(element(hud, "CoinIcon", top, {250, -72}, {90, 90}), art.sprite("ui/coin")).raycastTarget = false;
    battle.coinTxt = label(hud, "coinTxt", top, {400, -72}, {220, 90}, "", 60);
    battle.coinTxt->align = ui::Text::Align::Left;

    // Top right, below the coins: the boss's bar, hidden until a boss is on the field.
    SceneObject& bossBar = element(hud, "BossBar", {1, 1}, {-470, -215}, {0, 0});
    battle.hpBarBoss = bar(bossBar, "hpBarBoss", centre, {-20, 18}, art, "boss");
    auto& bossFace = image(element(bossBar, "bossAvatarImg", centre, {360, 0}, {160, 160}), {});
    bossFace.raycastTarget = false;
    battle.bossAvatarImg = bossFace;
    bossBar.setActive(false);

    // Bottom left: the move pad under the left thumb, the beans above it.
    constexpr Vec2 bottomLeft{0, 0};
    constexpr Vec2 pad{330, 330};
    constexpr float reach = 210;
    button(hud, "Up", bottomLeft, {pad.x, pad.y + reach}, {200, 200}, art.sprite("ui/move/up"), hero, &PlayerControl::Up);
    button(hud, "Down", bottomLeft, {pad.x, pad.y - reach}, {200, 200}, art.sprite("ui/move/down"), hero, &PlayerControl::Down);
    button(hud, "Left", bottomLeft, {pad.x - reach, pad.y}, {200, 200}, art.sprite("ui/move/left"), hero, &PlayerControl::Left);
    button(hud, "Right", bottomLeft, {pad.x + reach, pad.y}, {200, 200}, art.sprite("ui/move/right"), hero, &PlayerControl::Right);
    battle.daudoBtn = bean(hud, "DauDoClicked", {130, 790}, art, "red", controller, &GamePlayUIMananger::DauDoClicked,
                           battle.imgDaudo, battle.txtNumDo, "imgDaudo", "txtNumDo");
    battle.dauxanhBtn = bean(hud, "DauXanhClicked", {340, 790}, art, "green", controller, &GamePlayUIMananger::DauXanhClicked,
                             battle.imgDauxanh, battle.txtNumXanh, "imgDauxanh", "txtNumXanh");

    // Bottom right: the skills under the right thumb, the free first skill the largest.
    constexpr Vec2 bottomRight{1, 0};
    button(hud, "Skill1", bottomRight, {-200, 230}, {270, 270}, art.sprite("ui/skill/0"), hero, &PlayerControl::Skill1);
    button(hud, "Skill2", bottomRight, {-480, 140}, {220, 220}, art.sprite("ui/skill/1"), hero, &PlayerControl::Skill2);
    button(hud, "Skillkame", bottomRight, {-450, 400}, {220, 220}, art.sprite("ui/skill/2"), hero, &PlayerControl::Skillkame);
    auto& fourth = button(hud, "Skill4", bottomRight, {-190, 520}, {220, 220}, art.sprite("ui/skill/3"), hero, &PlayerControl::Skill4);
    battle.skill4Img = fourth.object();
    // The pad and the skills lie over the field's edges, where the hero stands and the boss and the UFOs
    // hover: the field shows through them.
    for (const char* name : {"Up", "Down", "Left", "Right", "Skill1", "Skill2", "Skillkame", "Skill4"})
        if (SceneObject* control = hud.child(name)) control->get<ui::Button>()->normalColor = {1, 1, 1, 0.75f};

    SceneObject& completed = element(hud, "panelCompleted", top, {0, -260}, {900, 160});
    image(completed, art.sprite("ui/panel/alert")).raycastTarget = false;
    label(completed, "Title", centre, {0, 0}, {860, 120}, "Stage complete!", 72);
    completed.setActive(false);
    hero->panelCompleted = completed;
}

// A panel over the whole screen: a shade that takes the presses meant for the field, and a dialog.
SceneObject& panel(SceneObject& canvas, std::string name, const ArtLibrary& art, const std::string& look, std::string title) {
    SceneObject& shade = element(canvas, std::move(name), centre, {0, 0}, {0, 0});
    shade.get<ui::UiRect>()->stretch = true;
    shade.add<ui::Image>().color = {0, 0, 0, 0.6f};
    SceneObject& dialog = element(shade, "Dialog", centre, {0, 0}, {1000, 760});
    image(dialog, art.sprite(look));
    label(dialog, "Title", centre, {0, 305}, {900, 120}, std::move(title), 76);
    return shade;
}

void exitButton(SceneObject& dialog, std::string name, float x, const ArtLibrary& art, const char* colour, const char* icon,
                const std::string& caption, Ref<GamePlayUIMananger> battle, void (GamePlayUIMananger::*method)()) {
    auto& b = button(dialog, std::move(name), centre, {x, -200}, {200, 200},
                     art.sprite(std::string("ui/button/round/") + colour + "/normal"), battle, method);
    image(element(b.object(), "Icon", centre, {0, 6}, {120, 120}), art.sprite(std::string("ui/icon/") + icon)).raycastTarget = false;
    label(b.object(), "Caption", centre, {0, -128}, {300, 60}, caption, 40);
}

void addPanels(engine::Runtime& runtime, const ArtLibrary& art, GamePlayUIMananger& battle) {
    SceneObject& canvas = runtime.createObject("PanelCanvas");
    canvas.add<ui::Canvas>().sortingOrder = 10;
    canvas.add<ui::UiRect>().stretch = true;
    const Ref<GamePlayUIMananger> controller(battle);

    SceneObject& win = panel(canvas, "winPanel", art, "ui/panel/win", "Stage clear!");
    SceneObject& winDialog = *win.child("Dialog");
    exitButton(winDialog, "LoadMenuSceen", -300, art, "blue", "home", "Menu", controller, &GamePlayUIMananger::LoadMenuSceen);
    exitButton(winDialog, "ReloadSceen", 0, art, "orange", "replay", "Again", controller, &GamePlayUIMananger::ReloadSceen);
    exitButton(winDialog, "LoadStageChoose", 300, art, "green", "next", "Stages", controller, &GamePlayUIMananger::LoadStageChoose);
    battle.winPanel = win;

    SceneObject& lost = panel(canvas, "gameOverPanel", art, "ui/panel/gameover", "Defeated");
    SceneObject& lostDialog = *lost.child("Dialog");
    label(lostDialog, "Message", centre, {0, 60}, {860, 200}, "Pick another lane, strike first,\nand keep a bean for later.", 44)
        .wrap = true;
    exitButton(lostDialog, "LoadMenuSceen", -300, art, "blue", "home", "Menu", controller, &GamePlayUIMananger::LoadMenuSceen);
    exitButton(lostDialog, "ReloadSceen", 0, art, "orange", "replay", "Retry", controller, &GamePlayUIMananger::ReloadSceen);
    exitButton(lostDialog, "CharShow", 300, art, "green", "play", "Heroes", controller, &GamePlayUIMananger::CharShow);
    battle.gameOverPanel = lost;
}

void addDataError(engine::Runtime& runtime, const std::string& error) {
    SceneObject& canvas = runtime.createObject("Canvas");
    canvas.add<ui::Canvas>();
    canvas.add<ui::UiRect>().stretch = true;
    label(canvas, "DataError", centre, {0, 0}, {1700, 600}, "Lanestrike cannot start a battle: " + error, 40).wrap = true;
}

}  // namespace

PlayTestScene::PlayTestScene(SceneContent::LoadResult loaded, GameOptions options)
    : content_(std::move(loaded.content)), error_(std::move(loaded.error)), options_(options) {
    if (!content_) {
        engine::logError(error_);
        return;
    }
    std::string error;
    tuning_ = BattleTuning::load(game::GameData::dataDir() / "battle.json", error);
    if (!error.empty()) engine::logError(error + "; the battle goes on with its built-in tuning");
}

void PlayTestScene::operator()() const {
    engine::Runtime& runtime = engine::Runtime::current();
    if (!content_) {
        addDataError(runtime, error_);
        return;
    }
    const SceneContent& content = *content_;
    const bool firstScene = !game::StageController::Instance();
    addServices(runtime, content);
    // A run that starts in the battle (the built-in player's demo) seeds, reads and keeps the saved game as
    // the menu's start-up does, so that its wins add to the player's progress instead of replacing it.
    if (options_.autoplay && firstScene) runtime.createObject("StageManager").add<game::StageManager>();
    addCatalogue(runtime, content, tuning_);
    FightScenery::dressTemplates(runtime, content);
    addCamera(runtime);

    auto& battle = runtime.createObject("GamePlayUIMananger").add<GamePlayUIMananger>();
    FightScenery::addBackdrop(runtime, content, battle);
    PlayerControl& hero = addHero(runtime, content, tuning_, battle);
    addOpening(runtime, content.art, battle);
    addEnemySpawner(runtime, content, tuning_);
    FightScenery::addSpawners(runtime, content);
    addHud(runtime, content.art, battle, hero);
    addPanels(runtime, content.art, battle);
    FightScenery::addBoss(runtime, content, battle);
    FightScenery::addWinLabels(content, battle);
    FightScenery::addPlayer(runtime, options_);
}

}  // namespace content
