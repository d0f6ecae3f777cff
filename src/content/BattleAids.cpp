#include "content/BattleAids.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/HitFeedback.h"
#include "content/art/ArtLibrary.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiRect.h"

#include <array>
#include <string>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using game::GamePlayUIMananger;
namespace ui = engine::ui;

constexpr Vec2 centre{0.5f, 0.5f};
constexpr int feedbackOrder = 5;   // over the display, under the panels
constexpr engine::Color manaBlue{0.6f, 0.85f, 1, 1};

SceneObject& element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
    return ui::UiKit().element(parent, {.name = std::move(name), .at = at, .size = size, .anchor = anchor});
}

ui::Image& picture(SceneObject& o, const engine::Sprite& look) {
    auto& i = o.add<ui::Image>();
    i.sprite = look;
    i.raycastTarget = false;
    return i;
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size, std::string text, float fontSize) {
    return ui::UiKit().label(parent, {.name = std::move(name), .at = at, .size = size, .anchor = anchor}, std::move(text),
                             fontSize);
}

ui::Button& button(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size, const engine::Sprite& look,
                   Ref<GamePlayUIMananger> battle, void (GamePlayUIMananger::*method)()) {
    SceneObject& o = element(parent, std::move(name), anchor, at, size);
    o.add<ui::Image>().sprite = look;
    auto& b = o.add<ui::Button>();
    b.addListener(ui::Button::call(battle, method));
    return b;
}

SceneObject* found(SceneObject& under, const char* name) {
    SceneObject* o = under.descendant(name);
    if (!o) engine::logError(std::string("battle: the display has no \"") + name + "\"; its aid is left out");
    return o;
}

// Top right, clear of the boss's portrait: two bars on a round button.
void addPauseButton(SceneObject& hud, const ArtLibrary& art, Ref<GamePlayUIMananger> battle) {
    auto& pause = button(hud, "PauseGame", {1, 1}, {-90, -74}, {120, 120}, art.sprite("ui/button/round/blue/normal"),
                         battle, &GamePlayUIMananger::PauseGame);
    for (const float x : {-17.0f, 17.0f}) picture(element(pause.object(), "Bar", centre, {x, 4}, {20, 58}), {});
}

// The pause panel, like the end panels: a shade that takes every press meant for the fight, and a dialog
// with the same ways out.
void addPausePanel(SceneObject& panels, const ArtLibrary& art, GamePlayUIMananger& battle) {
    SceneObject& shade = element(panels, "pausePanel", centre, {0, 0}, {0, 0});
    shade.get<ui::UiRect>()->stretch = true;
    shade.add<ui::Image>().color = {0, 0, 0, 0.6f};
    SceneObject& dialog = element(shade, "Dialog", centre, {0, 0}, {1000, 760});
    picture(dialog, art.sprite("ui/panel/stage"));
    label(dialog, "Title", centre, {0, 305}, {900, 120}, "Paused", 76);
    label(dialog, "Message", centre, {0, 80}, {860, 160}, "The fight waits for you.", 48);
    const Ref<GamePlayUIMananger> controller(battle);
    struct Way { const char* name; float x; const char* colour; const char* icon; const char* caption;
                 void (GamePlayUIMananger::*method)(); };
    for (const Way& w : {Way{"LoadMenuSceen", -300, "blue", "home", "Menu", &GamePlayUIMananger::LoadMenuSceen},
                         Way{"ResumeGame", 0, "orange", "play", "Resume", &GamePlayUIMananger::ResumeGame},
                         Way{"CharShow", 300, "green", "next", "Heroes", &GamePlayUIMananger::CharShow}}) {
        auto& b = button(dialog, w.name, centre, {w.x, -200}, {200, 200},
                         art.sprite(std::string("ui/button/round/") + w.colour + "/normal"), controller, w.method);
        picture(element(b.object(), "Icon", centre, {0, 6}, {120, 120}), art.sprite(std::string("ui/icon/") + w.icon));
        label(b.object(), "Caption", centre, {0, -128}, {300, 60}, w.caption, 40);
    }
    shade.setActive(false);
    battle.pausePanel = shade;
}

// Each skill button, the free first one aside, shows its cost along its upper edge, clear of the banner.
void addSkillCosts(SceneObject& hud, GamePlayUIMananger& battle) {
    battle.skillBtns.clear();
    battle.skillManaTxt.clear();
    for (const char* name : {"Skill1", "Skill2", "Skillkame", "Skill4"}) {
        SceneObject* skill = found(hud, name);
        ui::Button* b = skill ? skill->get<ui::Button>() : nullptr;
        battle.skillBtns.emplace_back(b);
        if (!b || battle.skillBtns.size() == 1) {
            battle.skillManaTxt.emplace_back();
            continue;
        }
        const float height = skill->get<ui::UiRect>()->size.y;
        auto& cost = label(*skill, "skillManaTxt", centre, {0, height / 2 - 28}, {200, 60}, "", 44);
        cost.color = manaBlue;
        battle.skillManaTxt.emplace_back(cost);
    }
}

// Top middle, under the seconds survived: a UFO and how many of the stage's quota are down.
void addUfoCounter(SceneObject& hud, const ArtLibrary& art, GamePlayUIMananger& battle) {
    constexpr Vec2 top{0.5f, 1};
    picture(element(hud, "UfoIcon", top, {-70, -170}, {110, 80}), art.sprite("ufo/0"));
    battle.ufoTxt = label(hud, "ufoTxt", top, {80, -170}, {200, 80}, "", 54);
    battle.ufoTxt->align = ui::Text::Align::Left;
}

// A canvas of its own over the display: the hit numbers rise on it from where the hits land (its centre is
// the camera's), and the red frame of a hurt hero lies round its edges.
void addHitFeedback(engine::Runtime& runtime) {
    SceneObject& layer = runtime.createObject("HitFeedback");
    layer.add<ui::Canvas>().sortingOrder = feedbackOrder;
    layer.add<ui::UiRect>().stretch = true;
    auto& feedback = layer.add<game::HitFeedback>();

    SceneObject& edge = element(layer, "hurtEdge", centre, {0, 0}, {0, 0});
    edge.get<ui::UiRect>()->stretch = true;
    // The canvas is always 1080 high; the strips along the top and the bottom outreach the widest screen.
    constexpr float thick = 46;
    constexpr float farther = 8000;
    struct Side { const char* name; Vec2 anchor; Vec2 at; Vec2 size; };
    for (const Side& s : {Side{"Left", {0, 0.5f}, {thick / 2, 0}, {thick, 1080}},
                          Side{"Right", {1, 0.5f}, {-thick / 2, 0}, {thick, 1080}},
                          Side{"Top", {0.5f, 1}, {0, -thick / 2}, {farther, thick}},
                          Side{"Bottom", {0.5f, 0}, {0, thick / 2}, {farther, thick}}})
        picture(element(edge, s.name, s.anchor, s.at, s.size), {}).color = {0.95f, 0.1f, 0.1f, 0};
    edge.add<game::EdgePulse>();
    edge.setActive(false);
    feedback.hurtEdge = edge;
}

}  // namespace

void BattleAids::add(engine::Runtime& runtime, const ArtLibrary& art, GamePlayUIMananger& battle) {
    // The display holds the skill buttons; the panels' canvas holds the end panels.
    SceneObject* hud = battle.skill4Img ? battle.skill4Img->transform().parent() : nullptr;
    SceneObject* panels = battle.winPanel ? battle.winPanel->transform().parent() : nullptr;
    if (!hud || !panels) {
        engine::logError("battle: the display or the panels are missing; the pause and the other aids are left out");
        return;
    }
    const Ref<GamePlayUIMananger> controller(battle);
    addPauseButton(*hud, art, controller);
    addPausePanel(*panels, art, battle);
    addSkillCosts(*hud, battle);
    addUfoCounter(*hud, art, battle);
    addHitFeedback(runtime);
}

}  // namespace content
