#include "content/PlayTestScene.h"

#include "ads/AdmobSetting.h"
#include "ads/RewardedVideoAds.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/HudFade.h"
#include "battle/PlayerControl.h"
#include "battle/SpawmEnemy.h"
#include "battle/destroyGOBS.h"
#include "battle/effKamecontrol.h"
#include "content/BattleAids.h"
#include "content/BattleTemplates.h"
#include "content/Catalogues.h"
#include "content/FightScenery.h"
#include "content/SceneHooks.h"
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
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "state/SkillManager.h"
#include "state/StageController.h"
#include "state/Tags.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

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
    Catalogues::create(runtime, content.data, content.art, content.sounds);

    // Kept only when the battle is the first scene of the run; then it plays the first stage.
    auto& stages = runtime.createObject("StageController").add<game::StageController>();
    stages.useSceneData(content.data.layout, content.data.progress);
    stages.onStageWon = SceneHooks::wonStage();
    if (!content.data.layout.listPlanet.empty() && !content.data.layout.listPlanet.front().listStage.empty())
        stages.stageNow = content.data.layout.listPlanet.front().listStage.front();

    // The ad service and its rewarded-video companion share one object, as in the menu.
    SceneObject& ads = runtime.createObject("AdmobSetting");
    ads.add<game::AdmobSetting>().configure(content.ads);
    auto& videos = ads.add<game::RewardedVideoAds>();
    videos.gameID = content.ads.videoGameId;
    videos.onRewarded = SceneHooks::videoRewarded();
}

// The battle catalogue's templates, dressed for the fight, and the resource store's.
void addCatalogue(engine::Runtime& runtime, const SceneContent& content, const BattleTuning& tuning) {
    game::SkillManager& skills = Catalogues::createSkillManager(runtime, content.data, content.art);
    BattleTemplates::dress(runtime, skills, content.data, content.art, tuning);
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
    camera.tag = game::Tags::MainCamera;
    camera.add<engine::Camera>().background = {0.04f, 0.04f, 0.1f, 1};
    camera.add<engine::BoxCollider>().size = cameraArea;
}

// The hero stands on the grid of its parent; its children are the muzzles and effects its skills use.
PlayerControl& addHero(engine::Runtime& runtime, const SceneContent& content, const BattleTuning& tuning,
                       GamePlayUIMananger& battle) {
    SceneObject& field = runtime.createObject("HeroField");
    SceneObject& hero = runtime.createObject("Player", &field);
    hero.tag = game::Tags::Player;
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

// The top band, above the field's highest lane: the hero's portrait and bars at the left, the coins and the
// seconds at the right (clear of the corner, where the pause button goes), the boss's bar below them.
constexpr float rowHeight = 60;
constexpr float firstRow = -45;
constexpr Vec2 barSize{420, 44};
constexpr Vec2 readoutBox{330, 62};
constexpr float readoutFont = 44;   // a balance of ten digits fits its box
constexpr float cornerClear = 170;   // from the right edge, the room kept for the pause button

// The controls at the bottom corners, clear of the banner's strip in the middle: the move pad under the left
// thumb, the beans above it, the skills in an arc under the right thumb with the free first skill the largest.
constexpr Vec2 padCentre{245, 380};
constexpr float padReach = 150;
constexpr Vec2 padButton{150, 150};
constexpr Vec2 beanButton{130, 130};
struct SkillPlace {
    const char* name;
    const char* art;
    Vec2 at;
    float side;
    void (PlayerControl::*press)();
};
constexpr std::array<SkillPlace, 4> skillPlaces{{
    {"Skill1", "ui/skill/0", {-120, 120}, 190, &PlayerControl::Skill1},
    {"Skill2", "ui/skill/1", {-320, 230}, 150, &PlayerControl::Skill2},
    {"Skill4", "ui/skill/3", {-120, 330}, 150, &PlayerControl::Skill4},
    {"Skillkame", "ui/skill/2", {-290, 410}, 150, &PlayerControl::Skillkame},
}};

// The display's controls lie over the field on narrow screens: each fades while something is under it.
struct Controls {
    const ui::UiKit& kit;
    game::HudFade& fade;

    ui::Button& add(SceneObject& parent, const ui::Element& e, const engine::Sprite& look,
                    std::function<void()> action) {
        ui::Button& b = kit.button(parent, e, look, std::move(action));
        b.object().add<ui::CanvasGroup>().alpha = fade.shownAlpha;
        fade.controls.push_back(b.object().ref());
        return b;
    }
};

// A bean button with its cooldown sweep and its stock in the corner.
ui::Button& bean(Controls& controls, SceneObject& hud, std::string name, Vec2 at, const ArtLibrary& art,
                 const char* colour, std::function<void()> press, Ref<ui::Image>& overlay, Ref<ui::Text>& stock,
                 std::string overlayName, std::string stockName) {
    const ui::UiKit& kit = controls.kit;
    ui::Button& b =
        controls.add(hud, {.name = std::move(name), .at = at, .size = beanButton, .anchor = ui::anchor::bottomLeft},
                     art.sprite(std::string("ui/bean/") + colour), std::move(press));
    auto& sweep =
        kit.picture(b.object(), {.name = std::move(overlayName), .size = beanButton}, art.sprite("ui/cooldown"));
    sweep.type = ui::Image::Type::Filled;
    sweep.fillMethod = ui::Image::FillMethod::Radial360;
    overlay = sweep;
    stock = kit.label(b.object(), {.name = std::move(stockName), .at = {44, -44}, .size = {64, 56}}, "", 40);
    return b;
}

void addHud(const ArtLibrary& art, GamePlayUIMananger& battle, Ref<PlayerControl> hero) {
    const ui::UiKit kit;
    SceneObject& hud = kit.canvas("Canvas", 0);
    auto& fade = hud.add<game::HudFade>();
    Controls controls{kit, fade};
    const Ref<GamePlayUIMananger> controller(battle);
    const auto call = [](auto target, auto method) { return ui::Button::call(target, method); };

    constexpr Vec2 topLeft = ui::anchor::topLeft, topRight = ui::anchor::topRight;
    battle.playerAvatarImg =
        kit.picture(hud, {.name = "playerAvatarImg", .at = {85, -85}, .size = {130, 130}, .anchor = topLeft}, {});
    const engine::Sprite frame = art.sprite("ui/bar/frame");
    const float barX = 170 + barSize.x / 2;
    battle.healthPlayerSld =
        kit.bar(hud, {.name = "healthPlayerSld", .at = {barX, firstRow}, .size = barSize, .anchor = topLeft}, frame,
                art.sprite("ui/bar/health"));
    battle.manaPlayerSld = kit.bar(hud, {.name = "manaPlayerSld", .at = {barX, firstRow - rowHeight}, .size = barSize,
                                         .anchor = topLeft}, frame, art.sprite("ui/bar/mana"));

    const float readoutX = -cornerClear - readoutBox.x / 2;
    const float iconX = readoutX - readoutBox.x / 2 - 44;
    kit.picture(hud, {.name = "CoinIcon", .at = {iconX, firstRow}, .size = {64, 64}, .anchor = topRight},
                art.sprite("ui/coin"));
    battle.coinTxt = kit.label(
        hud, {.name = "coinTxt", .at = {readoutX, firstRow}, .size = readoutBox, .anchor = topRight}, "", readoutFont);
    battle.coinTxt->align = ui::Text::Align::Left;
    kit.picture(hud, {.name = "ScoreIcon", .at = {iconX, firstRow - rowHeight}, .size = {64, 64}, .anchor = topRight},
                art.sprite("ui/star/on"));
    battle.scoreTxt = kit.label(hud, {.name = "scoreTxt", .at = {readoutX, firstRow - rowHeight}, .size = readoutBox,
                                      .anchor = topRight}, "0", readoutFont);
    battle.scoreTxt->align = ui::Text::Align::Left;

    // The boss's bar, hidden until a boss is on the field.
    SceneObject& bossBar = kit.element(
        hud, {.name = "BossBar", .at = {-cornerClear - 270, firstRow - 2 * rowHeight - 5}, .anchor = topRight});
    battle.hpBarBoss =
        kit.bar(bossBar, {.name = "hpBarBoss", .at = {-40, 0}, .size = barSize}, frame, art.sprite("ui/bar/boss"));
    battle.bossAvatarImg = kit.picture(bossBar, {.name = "bossAvatarImg", .at = {225, 0}, .size = {80, 80}}, {});
    bossBar.setActive(false);

    constexpr Vec2 bottomLeft = ui::anchor::bottomLeft;
    const std::array<std::tuple<const char*, const char*, Vec2, void (PlayerControl::*)()>, 4> moves{{
        {"Up", "ui/move/up", {0, padReach}, &PlayerControl::Up},
        {"Down", "ui/move/down", {0, -padReach}, &PlayerControl::Down},
        {"Left", "ui/move/left", {-padReach, 0}, &PlayerControl::Left},
        {"Right", "ui/move/right", {padReach, 0}, &PlayerControl::Right},
    }};
    for (const auto& [name, look, offset, press] : moves)
        controls.add(hud, {.name = name, .at = padCentre + offset, .size = padButton, .anchor = bottomLeft},
                     art.sprite(look), call(hero, press));
    const float beanY = padCentre.y + padReach + padButton.y / 2 + 20 + beanButton.y / 2;
    battle.daudoBtn = bean(controls, hud, "DauDoClicked", {85, beanY}, art, "red",
                           call(controller, &GamePlayUIMananger::DauDoClicked), battle.imgDaudo, battle.txtNumDo,
                           "imgDaudo", "txtNumDo");
    battle.dauxanhBtn = bean(controls, hud, "DauXanhClicked", {85 + beanButton.x + 20, beanY}, art, "green",
                             call(controller, &GamePlayUIMananger::DauXanhClicked), battle.imgDauxanh,
                             battle.txtNumXanh, "imgDauxanh", "txtNumXanh");

    for (const SkillPlace& s : skillPlaces) {
        ui::Button& b =
            controls.add(hud, {.name = s.name, .at = s.at, .size = {s.side, s.side}, .anchor = ui::anchor::bottomRight},
                         art.sprite(s.art), call(hero, s.press));
        if (std::string_view(s.name) == "Skill4") battle.skill4Img = b.object();
    }

    SceneObject& completed = kit.picture(hud, {.name = "panelCompleted", .at = {0, -260}, .size = {900, 160},
                                               .anchor = ui::anchor::top}, art.sprite("ui/panel/alert")).object();
    kit.label(completed, {.name = "Title", .size = {860, 120}}, "Stage complete!", 72);
    completed.setActive(false);
    hero->panelCompleted = completed;
}

// A panel over the whole screen: a shade that takes the presses meant for the field, and a dialog.
SceneObject& panel(const ui::UiKit& kit, SceneObject& canvas, std::string name, const ArtLibrary& art,
                   const std::string& look, std::string title) {
    SceneObject& shade = kit.shade(canvas, std::move(name), {0, 0, 0, 0.6f});
    kit.title(kit.dialog(shade, "Dialog", art.sprite(look)), "Title", std::move(title), 76);
    return shade;
}

// The panels' ways out: a round button with its icon, its caption below it.
void exitButton(const ui::UiKit& kit, SceneObject& dialog, std::string name, float x, const ArtLibrary& art,
                const char* colour, const char* icon, std::string caption, std::function<void()> action) {
    SceneObject& b = kit.button(dialog, {.name = std::move(name), .at = {x, -200}},
                                art.sprite(std::string("ui/button/round/") + colour + "/normal"), std::move(action))
                         .object();
    kit.picture(b, {.name = "Icon", .at = {0, 6}}, art.sprite(std::string("ui/icon/") + icon));
    kit.label(b, {.name = "Caption", .at = {0, -128}, .size = {280, 56}}, std::move(caption), 40);
}

void addPanels(const ArtLibrary& art, GamePlayUIMananger& battle) {
    const ui::UiKit kit;
    SceneObject& canvas = kit.canvas("PanelCanvas", 10);
    const Ref<GamePlayUIMananger> controller(battle);
    const auto call = [controller](void (GamePlayUIMananger::*method)()) {
        return ui::Button::call(controller, method);
    };

    SceneObject& win = panel(kit, canvas, "winPanel", art, "ui/panel/win", "Stage clear!");
    SceneObject& winDialog = *win.child("Dialog");
    exitButton(kit, winDialog, "LoadMenuSceen", -300, art, "blue", "home", "Menu",
               call(&GamePlayUIMananger::LoadMenuSceen));
    exitButton(kit, winDialog, "ReloadSceen", 0, art, "orange", "replay", "Again",
               call(&GamePlayUIMananger::ReloadSceen));
    exitButton(kit, winDialog, "LoadStageChoose", 300, art, "green", "next", "Stages",
               call(&GamePlayUIMananger::LoadStageChoose));
    battle.winPanel = win;

    SceneObject& lost = panel(kit, canvas, "gameOverPanel", art, "ui/panel/gameover", "Defeated");
    SceneObject& lostDialog = *lost.child("Dialog");
    kit.message(lostDialog, {.name = "Message", .at = {0, 60}, .size = {860, 200}},
                "Pick another lane, strike first, and keep a bean for later.", 44);
    exitButton(kit, lostDialog, "LoadMenuSceen", -300, art, "blue", "home", "Menu",
               call(&GamePlayUIMananger::LoadMenuSceen));
    exitButton(kit, lostDialog, "ReloadSceen", 0, art, "orange", "replay", "Retry",
               call(&GamePlayUIMananger::ReloadSceen));
    exitButton(kit, lostDialog, "CharShow", 300, art, "green", "play", "Heroes", call(&GamePlayUIMananger::CharShow));
    battle.gameOverPanel = lost;
}

void addDataError(const std::string& error) {
    const ui::UiKit kit;
    kit.message(kit.canvas("Canvas", 0), {.name = "DataError", .size = {1300, 600}},
                "Lanestrike cannot start a battle: " + error, 40);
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
        addDataError(error_);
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
    addHud(content.art, battle, hero);
    addPanels(content.art, battle);
    FightScenery::addBoss(runtime, content, battle);
    FightScenery::addWinLabels(content, battle);
    FightScenery::addPlayer(runtime, options_);
    BattleAids::add(runtime, content.art, battle);
}

}  // namespace content
