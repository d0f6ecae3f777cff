#include "BattleFixture.h"

#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using game::PlayerControl;

namespace {

engine::Vec3 heroAt(BattleFixture& battle) { return battle.hero().transform().localPosition; }

// The enemy waves stay away: the stage's quota counts as met.
void noWaves(BattleFixture& battle) { battle.stages().stageNow.maxUfo = 0; }

}  // namespace

// A move off the grid does nothing at all; one on it jumps the hero to the next cell at the next placement.
TEST(HeroMoves, GridMovesAndRefusals) {
    struct Case {
        const char* what;
        std::vector<const char*> toEdge;
        const char* refused;
        engine::Vec3 edgeCell;
    };
    for (const Case& c : {Case{"top lane", {"Up"}, "Up", {-3.64f, 1.5f, 0}},
                          Case{"bottom lane", {"Down"}, "Down", {-3.64f, -2.1f, 0}},
                          Case{"left column", {"Left"}, "Left", {-5.74f, -0.3f, 0}},
                          Case{"right column", {"Right"}, "Right", {-1.54f, -0.3f, 0}},
                          Case{"top left corner", {"Up", "Left"}, "Left", {-5.74f, 1.5f, 0}}}) {
        SCOPED_TRACE(c.what);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        EXPECT_EQ(heroAt(battle), (engine::Vec3{-3.64f, -0.3f, 0})) << "the battle starts in the middle cell";
        for (const char* move : c.toEdge) battle.press(move);
        battle.frames();
        EXPECT_EQ(heroAt(battle), c.edgeCell);
        battle.seconds(1.1);   // the move effects are gone
        const int sounds = battle.recorded.playCount("tick");
        battle.press(c.refused);
        battle.frames();
        EXPECT_EQ(heroAt(battle), c.edgeCell);
        EXPECT_EQ(battle.recorded.playCount("tick"), sounds) << "no sound";
        EXPECT_EQ(battle.count("tele"), 0) << "no move effect";
    }
}

// Two presses of one direction in the same frame (two fingers, a key and a tap): the first jumps to the edge,
// the second is refused; the next press moves one cell back from there.
TEST(HeroMoves, TwoPressesInOneFrameStayOnTheGrid) {
    struct Case {
        const char* twice;
        const char* back;
        engine::Vec3 edgeCell, backCell;
    };
    for (const Case& c : {Case{"Up", "Down", {-3.64f, 1.5f, 0}, {-3.64f, -0.3f, 0}},
                          Case{"Down", "Up", {-3.64f, -2.1f, 0}, {-3.64f, -0.3f, 0}},
                          Case{"Left", "Right", {-5.74f, -0.3f, 0}, {-3.64f, -0.3f, 0}},
                          Case{"Right", "Left", {-1.54f, -0.3f, 0}, {-3.64f, -0.3f, 0}}}) {
        SCOPED_TRACE(c.twice);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        EXPECT_EQ(battle.tap(c.twice), engine::ui::UiLayout::ClickResult::Pressed);
        EXPECT_EQ(battle.tap(c.twice), engine::ui::UiLayout::ClickResult::Pressed);
        battle.frames();
        EXPECT_EQ(heroAt(battle), c.edgeCell);
        EXPECT_EQ(battle.count("tele"), 1) << "one move";
        battle.press(c.back);
        battle.frames();
        EXPECT_EQ(heroAt(battle), c.backCell);
    }
}

// Each accepted move leaves the move effect for one second and plays the move sound; moves do not wait for a
// skill to end.
TEST(HeroMoves, MoveEffectAndMovesDuringSkills) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    battle.press("Skill1");
    ASSERT_EQ(battle.hero()._stt, PlayerControl::status::skill1);
    battle.press("Down");
    EXPECT_EQ(battle.hero()._pos, PlayerControl::_position::bot) << "accepted while the skill runs";
    EXPECT_EQ(battle.count("tele"), 1);
    EXPECT_EQ(battle.recorded.playCount("tick"), 1);
    engine::SceneObject* tele = battle.runtime.find("tele");
    ASSERT_NE(tele, nullptr);
    EXPECT_EQ(tele->get<engine::SpriteRenderer>()->sprite.name(), "fx/tele/0") << "the normal form's look";
    EXPECT_FLOAT_EQ(tele->transform().position().y, -0.3f) << "left where the hero stood";
    battle.seconds(0.95);
    EXPECT_EQ(battle.count("tele"), 1);
    battle.seconds(0.1);
    EXPECT_EQ(battle.count("tele"), 0);
}

// The hero takes its health, mana and skill costs from the roster entry, and a hero with three skills has
// no fourth skill.
TEST(HeroStart, SetUpFromTheRoster) {
    for (const int hero : {0, 1}) {
        SCOPED_TRACE(hero);
        BattleFixture battle({.hero = hero});
        battle.frames();
        const game::Character& record = *battle.roster().listChar.charList[static_cast<std::size_t>(hero)];
        PlayerControl& h = battle.hero();
        EXPECT_EQ(h.heart, record.health);
        EXPECT_EQ(h.mana, record.mana);
        EXPECT_EQ(battle.ui().healthPlayerSld->maxValue(), record.health);
        EXPECT_EQ(battle.ui().healthPlayerSld->value(), record.health);
        EXPECT_EQ(battle.ui().manaPlayerSld->maxValue(), record.mana);
        EXPECT_EQ(h.manaSkill2, static_cast<float>(record.listSkill[1].mana));
        EXPECT_EQ(h.manaSkill3, static_cast<float>(record.listSkill[2].mana));
        const bool fourSkills = record.listSkill.size() == 4;
        EXPECT_EQ(h.manaSkill4, fourSkills ? static_cast<float>(record.listSkill[3].mana) : 0.0f);
        auto* fourth = battle.ui().skill4Img.get();
        EXPECT_EQ(fourth->get<engine::ui::Button>()->interactable, fourSkills);
        EXPECT_EQ(fourth->get<engine::ui::Image>()->color == (engine::Color{0.5f, 0.5f, 0.5f, 1}), !fourSkills);
        EXPECT_TRUE(battle.recorded.played("hero" + std::to_string(hero) + "_beginRound"));
        ASSERT_TRUE(h.animator());
        EXPECT_EQ(h.animator()->getInteger("Condition"), 0);
        EXPECT_EQ(battle.tap("Skill4"), fourSkills ? engine::ui::UiLayout::ClickResult::Pressed
                                                   : engine::ui::UiLayout::ClickResult::NotInteractable);
    }
}

// The aura under the hero depends on its id and form level.
TEST(HeroStart, AuraByHeroAndForm) {
    struct Case {
        int hero;
        game::LEVEL level;
        const char* aura;   // null: none
    };
    for (const Case c : {Case{4, game::LEVEL::NORMAL, "aura/1"}, Case{3, game::LEVEL::NORMAL, nullptr},
                         Case{3, game::LEVEL::SUPER, "aura/3"}, Case{0, game::LEVEL::CHAMP, "aura/0"},
                         Case{8, game::LEVEL::SUPER, "aura/4"}}) {
        SCOPED_TRACE(std::to_string(c.hero) + " at level " + std::to_string(static_cast<int>(c.level)));
        BattleFixture battle({.hero = c.hero, .level = c.level});
        battle.frames();
        std::vector<std::string> auras;
        for (engine::SceneObject* child : battle.hero().object().transform().children())
            if (child->name.starts_with("aura/")) auras.push_back(child->name);
        EXPECT_EQ(auras, c.aura ? std::vector<std::string>{c.aura} : std::vector<std::string>{});
    }
    BattleFixture first({.hero = 0, .level = game::LEVEL::CHAMP});
    first.frames();
    EXPECT_TRUE(first.log().contains("1")) << "heroes 0 and 1 write their form level";
}

// A new battle starts every counter afresh, whatever the last one left.
TEST(HeroStart, BattleStaticsAreReset) {
    PlayerControl::die = true;
    PlayerControl::countUFO = 4;
    PlayerControl::countEnemy = 9;
    PlayerControl::countBossdie = 1;
    BattleFixture battle;
    battle.frames();
    EXPECT_FALSE(PlayerControl::die);
    EXPECT_EQ(PlayerControl::countUFO, 0);
    EXPECT_EQ(PlayerControl::countEnemy, 0);
    EXPECT_EQ(PlayerControl::countBossdie, 0);
    EXPECT_EQ(PlayerControl::Player.get(), &battle.hero());
    EXPECT_FALSE(battle.runtime.find("circleEffect")) << "the charging circle is hidden";
}

// The score counts whole seconds survived; mana comes back 5 a second, never past the bar's maximum.
TEST(HeroClock, ScoreAndManaRegeneration) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    PlayerControl& hero = battle.hero();
    EXPECT_EQ(battle.ui().scoreTxt->text, "0");
    const float full = battle.ui().manaPlayerSld->maxValue();
    hero.mana = full - 3;   // less than one step short: nothing is added
    battle.seconds(3.5);
    EXPECT_EQ(hero.score, 3);
    EXPECT_EQ(battle.ui().scoreTxt->text, "3");
    EXPECT_EQ(hero.mana, full - 3);
    hero.mana = 20;
    battle.seconds(1);
    EXPECT_EQ(hero.mana, 25);
    EXPECT_EQ(battle.ui().manaPlayerSld->value(), 25);
}

// With the game frozen the clock and the regeneration wait, but the hero still moves and is placed.
TEST(HeroClock, TimeScaleZeroFreezesWaitsButNotMoves) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    battle.hero().mana = 20;
    engine::Time::setTimeScale(0);
    battle.seconds(5);
    EXPECT_EQ(battle.hero().score, 0);
    EXPECT_EQ(battle.hero().mana, 20);
    battle.press("Up");
    battle.frames();
    EXPECT_EQ(heroAt(battle), (engine::Vec3{-3.64f, 1.5f, 0}));
    engine::Time::setTimeScale(1);
    battle.seconds(1);
    EXPECT_EQ(battle.hero().score, 1);
}
