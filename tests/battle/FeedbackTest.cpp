#include "support/FightHelpers.h"

#include "battle/HitFeedback.h"
#include "battle/daucontrol.h"
#include "platform/engine/Format.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shake.h"
#include "platform/ui/Text.h"

#include <string>

using game::PlayerControl;

namespace {

engine::ui::Button& skillButton(BattleFixture& battle, const char* name) {
    return *battle.runtime.find(name)->get<engine::ui::Button>();
}

std::vector<std::string> hitNumbers(BattleFixture& battle) {
    std::vector<std::string> out;
    for (engine::SceneObject* o : named(battle, "HitNumber")) out.push_back(o->get<engine::ui::Text>()->text);
    return out;
}

}  // namespace

// Each mana skill shows its cost; it looks unavailable while the mana is short, and a tap then shakes it with
// the refusal sound and spends nothing. The transformed form pays no mana, so nothing looks short.
TEST(SkillButtons, ShortManaDimsAndATapSaysWhy) {
    for (const bool transformed : {false, true}) {
        SCOPED_TRACE(transformed ? "transformed" : "normal form");
        BattleFixture battle;
        battle.frames();
        stopSpawners(battle);
        PlayerControl& hero = battle.hero();
        if (transformed) hero._sai = PlayerControl::saiyan::saiyan;
        EXPECT_EQ(battle.runtime.find("Skillkame")->child("skillManaTxt")->get<engine::ui::Text>()->text,
                  engine::formatReal(hero.manaSkill3));
        hero.mana = hero.manaSkill3 - 0.5f;
        battle.frames();
        engine::ui::Button& beam = skillButton(battle, "Skillkame");
        EXPECT_EQ(beam.dimmed, !transformed);
        EXPECT_FALSE(skillButton(battle, "Skill1").dimmed) << "the first skill is free";
        const engine::Vec3 home = beam.object().transform().localPosition;

        battle.press("Skillkame");
        EXPECT_EQ(battle.recorded.played("refused"), !transformed);
        EXPECT_EQ(hero._stt == PlayerControl::status::run, !transformed);
        if (transformed) continue;
        EXPECT_EQ(hero.mana, hero.manaSkill3 - 0.5f);
        battle.frames(4);
        EXPECT_NE(beam.object().transform().localPosition.x, home.x) << "it shakes";
        battle.seconds(engine::ui::Shake::seconds);
        EXPECT_EQ(beam.object().transform().localPosition, home) << "and settles where it was";

        hero.mana = hero.manaSkill3;
        battle.frames();
        EXPECT_FALSE(beam.dimmed);
    }
}

// The count of UFOs beaten climbs with each UFO destroyed until the stage's quota, which calls the boss on a
// planet's last stage; it never reads past the quota.
TEST(UfoCounter, CountsTheUfosUpToTheQuota) {
    BattleFixture battle({.planet = 0, .stage = 2});
    battle.frames();
    stopSpawners(battle, {"SpawmEnemy", "UFOSpawm", "SpawmDau", "spawmgold"});
    const int quota = battle.stages().stageNow.maxUfo;
    const auto shown = [&] { return battle.ui().ufoTxt->text; };
    EXPECT_EQ(shown(), "0/" + std::to_string(quota));
    for (int beaten = 1; beaten <= quota; ++beaten) {
        battle.opponent("ufo1", {4, 1.5f, 0}, 10).hit(50);
        battle.frames();
        EXPECT_EQ(shown(), std::to_string(beaten) + "/" + std::to_string(quota));
    }
    EXPECT_TRUE(game::SpawmBoss::Instance()->spawnBoss) << "the quota calls the boss";
    PlayerControl::countUFO = quota + 3;
    battle.frames();
    EXPECT_EQ(shown(), std::to_string(quota) + "/" + std::to_string(quota));
}

// A hit opponent flashes and its damage rises from it as a whole number that fades and goes; a hurt hero
// flashes too, with a red pulse round the screen's edge; a coin picked up pops its "+N".
TEST(HitFeedback, HitsHurtsAndPickupsRead) {
    BattleFixture battle;
    battle.frames();
    stopSpawners(battle);
    game::enemyControl& walker = battle.opponent("walker", {4, 1.5f, 0}, 100);
    auto& look = walker.object().add<engine::SpriteRenderer>();
    look.color = {0.5f, 1, 1, 1};
    walker.hit(32.4f);
    EXPECT_NE(look.color, (engine::Color{0.5f, 1, 1, 1})) << "it flashes";
    ASSERT_EQ(hitNumbers(battle), std::vector<std::string>{"32"});
    engine::SceneObject& number = *named(battle, "HitNumber")[0];
    const float startY = number.transform().localPosition.y;
    EXPECT_NEAR(number.transform().localPosition.x, 4 * game::HitFeedback::pixelsPerUnit, 0.01f) << "over the hit";
    battle.seconds(0.4);
    EXPECT_GT(number.transform().localPosition.y, startY) << "it rises";
    EXPECT_EQ(look.color, (engine::Color{0.5f, 1, 1, 1})) << "the flash is over, the colour its own";
    battle.seconds(0.5);
    EXPECT_TRUE(hitNumbers(battle).empty());

    engine::SceneObject& edge = *game::HitFeedback::Instance()->hurtEdge;
    EXPECT_FALSE(edge.activeSelf());
    game::enemyControl& rammer = battle.opponent("walker", battle.hero().transform().position(), 50);
    rammer.dame = 40;
    battle.frames(2);
    EXPECT_TRUE(edge.activeSelf()) << "the edge pulses red";
    EXPECT_EQ(hitNumbers(battle), std::vector<std::string>{"-40"});
    battle.seconds(0.5);
    EXPECT_FALSE(edge.activeSelf());

    engine::SceneObject& coin = battle.runtime.createObject("coin");
    coin.tag = "gold";
    coin.transform().localPosition = battle.hero().transform().position();
    coin.add<engine::CircleCollider>().radius = 0.3f;
    coin.add<game::daucontrol>().numAdd = 2;
    battle.frames(2);
    ASSERT_FALSE(hitNumbers(battle).empty());
    EXPECT_EQ(hitNumbers(battle).back(), "+2");
}
