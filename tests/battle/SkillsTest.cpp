#include "BattleFixture.h"

#include "battle/Skill3Control.h"
#include "battle/effKamecontrol.h"
#include "battle/effSControl.h"
#include "battle/effskill1Control.h"
#include "battle/skill1Control.h"
#include "battle/skillufoControl.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/SpriteRenderer.h"

using game::PlayerControl;

namespace {

void noWaves(BattleFixture& battle) { battle.stages().stageNow.maxUfo = 0; }

std::vector<game::skill1Control*> bullets(BattleFixture& battle) {
    std::vector<game::skill1Control*> out;
    for (engine::SceneObject* o : battle.runtime.sceneObjects())
        if (o->tag == "bulletskill" && !o->destroying())
            if (auto* b = o->get<game::skill1Control>()) out.push_back(b);
    return out;
}

}  // namespace

// A refused press costs nothing and starts nothing; only a press short of mana plays a sound, the refusal.
TEST(HeroSkills, RefusedPressesChangeNothing) {
    struct Case {
        const char* what;
        const char* press;
        float manaShort;     // the mana lacks this much of the skill's cost
        const char* before;  // pressed first, to keep the hero busy
        bool dead;
    };
    for (const Case c : {Case{"skill 2 half a point short", "Skill2", 0.5f, nullptr, false},
                         Case{"beam half a point short", "Skillkame", 0.5f, nullptr, false},
                         Case{"skill 4 half a point short", "Skill4", 0.5f, nullptr, false},
                         Case{"another skill running", "Skillkame", -100, "Skill1", false},
                         Case{"the hero is defeated", "Skill2", -100, nullptr, true}}) {
        SCOPED_TRACE(c.what);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        PlayerControl& hero = battle.hero();
        const float cost = std::string(c.press) == "Skill2" ? hero.manaSkill2
                           : std::string(c.press) == "Skillkame" ? hero.manaSkill3 : hero.manaSkill4;
        hero.mana = cost - c.manaShort;
        if (c.before) battle.press(c.before);
        if (c.dead) PlayerControl::die = true;
        const float mana = hero.mana;
        const auto status = hero._stt;
        battle.recorded.clear();
        battle.press(c.press);
        EXPECT_EQ(hero.mana, mana);
        battle.seconds(1.2);
        if (!c.before) {
            EXPECT_EQ(hero._stt, status);
        }
        for (const char* sound : {"skill2", "skill3", "skill4"}) EXPECT_FALSE(battle.recorded.played(sound)) << sound;
        EXPECT_EQ(battle.recorded.played("refused"), c.manaShort > 0) << "too little mana says so; nothing else sounds";
        EXPECT_EQ(battle.count("kame"), 0);
    }
}

// With exactly the cost the skill fires and leaves no mana; the first skill is free.
TEST(HeroSkills, ManaCosts) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    PlayerControl& hero = battle.hero();
    hero.mana = 0;
    battle.press("Skill1");
    EXPECT_EQ(hero._stt, PlayerControl::status::skill1) << "skill 1 fires with no mana";
    EXPECT_EQ(bullets(battle).size(), 1u);
    battle.seconds(hero.timeDelaySkill1 + 0.05f);
    EXPECT_EQ(hero._stt, PlayerControl::status::run);

    hero.mana = hero.manaSkill3;
    battle.press("Skillkame");
    EXPECT_EQ(hero.mana, 0);
    EXPECT_EQ(battle.ui().manaPlayerSld->value(), 0);
    EXPECT_TRUE(battle.recorded.played("skill3"));
}

// Skill 2 fires n bullets, n drawn in [min, max), 0.1 s apart, each with a quarter of the damage in whole
// points, and the hero is busy for n × 0.1 s plus the recovery.
TEST(HeroSkills, BurstCountsDamageAndRecovery) {
    struct Case {
        int drawn;   // the count the random source gives (clamped into the range)
        int expected;
        int damage;
        float perBullet;
    };
    for (const Case c : {Case{3, 3, 10, 2}, Case{5, 5, 25, 6}, Case{9, 5, 3, 0}}) {
        SCOPED_TRACE(c.drawn);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        PlayerControl& hero = battle.hero();
        hero.minObjectSkill = 3;
        hero.maxObjectSkill = 6;
        battle.roster().currentChar->listSkill[1].damage = c.damage;
        battle.random->pushInt(c.drawn);
        battle.press("Skill2");
        EXPECT_TRUE(battle.recorded.played("skill2"));
        battle.seconds(0.55);   // every bullet is out, none has left the screen yet
        const auto fired = bullets(battle);
        EXPECT_EQ(static_cast<int>(fired.size()), c.expected);
        for (const auto* b : fired) EXPECT_EQ(b->dame, c.perBullet);
        battle.seconds(c.expected * 0.1 + hero.timeDelaySkill2 - 0.55 - 0.05);
        EXPECT_EQ(hero._stt, PlayerControl::status::skill2);
        battle.seconds(0.1);
        EXPECT_EQ(hero._stt, PlayerControl::status::run);
    }
}

// A bullet hits every ordinary opponent in its lane once and flies on; on the boss it hits once and is spent.
TEST(HeroSkills, BulletsPierceEnemiesButNotTheBoss) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    std::vector<game::enemyControl*> lane;
    for (const float x : {0.0f, 2.0f, 4.0f}) lane.push_back(&battle.opponent("walker", {x, -0.3f, 0}, 100));
    game::enemyControl& boss = battle.opponent("guardian", {7, -0.3f, 0}, 500, "Boss");
    game::enemyControl& behind = battle.opponent("walker", {9, -0.3f, 0}, 100);
    battle.press("Skill1");
    const float damage = static_cast<float>(battle.roster().currentChar->listSkill[0].damage);
    battle.seconds(1.5);
    for (auto* e : lane) EXPECT_EQ(e->heart, 100 - damage);
    EXPECT_EQ(boss.heart, 500 - damage);
    EXPECT_EQ(behind.heart, 100) << "the boss took the bullet";
    EXPECT_TRUE(bullets(battle).empty());
}

// The beam hits an opponent as it comes in, once; leaving and coming back is a new hit. It lives 7 seconds.
TEST(HeroSkills, BeamHitsOncePerEntry) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    PlayerControl& hero = battle.hero();
    game::enemyControl& target = battle.opponent("walker", {3, -0.3f, 0}, 1000);
    battle.press("Skillkame");
    EXPECT_TRUE(battle.runtime.find("circleEffect")) << "the circle charges";
    battle.seconds(0.9);
    EXPECT_EQ(battle.count("kame"), 0) << "a second of charge first";
    EXPECT_EQ(hero.animator()->getInteger("Condition"), 0);
    battle.seconds(0.2);
    ASSERT_EQ(battle.count("kame"), 1);
    EXPECT_EQ(hero.animator()->getInteger("Condition"), 1);
    const float damage = static_cast<float>(battle.roster().currentChar->listSkill[2].damage);
    battle.seconds(1);
    EXPECT_EQ(target.heart, 1000 - damage) << "staying inside is no new hit";
    target.transform().localPosition = {3, -3.5f, 0};
    battle.frames(2);
    target.transform().localPosition = {3, -0.3f, 0};
    battle.frames(2);
    EXPECT_EQ(target.heart, 1000 - 2 * damage);
    battle.seconds(hero.timeDelaySkill3);
    EXPECT_EQ(hero._stt, PlayerControl::status::run);
    EXPECT_FALSE(battle.runtime.find("circleEffect"));
    battle.seconds(7 - 1.1 - hero.timeDelaySkill3 - 0.2);
    EXPECT_EQ(battle.count("kame"), 1);
    battle.seconds(0.3);
    EXPECT_EQ(battle.count("kame"), 0);
}

// Skill 4 leaves its pillar where the hero stood; its shock wave adds a fixed 100 to ordinary opponents
// and is gone 1.5 seconds later.
TEST(HeroSkills, FourthSkillAndItsShockWave) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    PlayerControl& hero = battle.hero();
    game::enemyControl& near = battle.opponent("walker", {-1.0f, -0.3f, 0}, 1000);
    battle.press("Skill4");
    EXPECT_EQ(hero._stt, PlayerControl::status::skill4);
    EXPECT_TRUE(battle.recorded.played("skill4"));
    battle.frames(2);
    const float damage = static_cast<float>(battle.roster().currentChar->listSkill[3].damage);
    EXPECT_EQ(near.heart, 1000 - damage - game::effSControl::damage);
    battle.press("Up");
    battle.frames();
    engine::SceneObject* nova = battle.runtime.find("hero/0/nova");
    ASSERT_NE(nova, nullptr);
    EXPECT_FLOAT_EQ(nova->transform().position().y, -0.3f) << "stays where it appeared";
    battle.seconds(1.5);
    EXPECT_EQ(battle.count("shockwave"), 0);
    battle.seconds(hero.timeDelaySkill4);
    EXPECT_EQ(hero._stt, PlayerControl::status::run);
}

// The recovery waits and the burst stand still while the game is frozen.
TEST(HeroSkills, TimeScaleZeroFreezesRecovery) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    battle.random->pushInt(5);
    battle.press("Skill2");
    engine::Time::setTimeScale(0);
    battle.seconds(3);
    EXPECT_EQ(battle.hero()._stt, PlayerControl::status::skill2);
    EXPECT_EQ(bullets(battle).size(), 1u) << "the burst waits too";
    engine::Time::setTimeScale(1);
    battle.seconds(1.2);
    EXPECT_EQ(battle.hero()._stt, PlayerControl::status::run);
}

// What stops a bullet besides the boss: the boss's attacks, and whatever cancels hero projectiles.
TEST(Projectiles, StoppedByBossAttacksAndCancellers) {
    struct Case {
        const char* what;
        const char* tag;
        bool canceller;
    };
    for (const Case c : {Case{"boss shot", "BossSkill", false}, Case{"boss beam", "KameBoss", false},
                         Case{"an object that cancels hero shots", "Untagged", true}}) {
        SCOPED_TRACE(c.what);
        BattleFixture battle;
        noWaves(battle);
        battle.frames();
        engine::SceneObject& wall = battle.runtime.createObject("wall");
        wall.tag = c.tag;
        wall.transform().localPosition = {2, -0.3f, 0};
        wall.add<engine::BoxCollider>().size = {0.5f, 2};
        if (c.canceller) wall.add<game::skillufoControl>();
        game::enemyControl& behind = battle.opponent("walker", {5, -0.3f, 0}, 100);
        battle.press("Skill1");
        battle.seconds(1.2);
        EXPECT_TRUE(bullets(battle).empty());
        EXPECT_EQ(behind.heart, 100);
        EXPECT_TRUE(wall.activeSelf()) << "the wall takes no harm";
    }
}

// Tinted effects take the hero's form colour; with no hero in the scene they keep their own, and nothing breaks.
TEST(Projectiles, TintsFollowTheHeroAndSurviveItsAbsence) {
    BattleFixture battle;
    noWaves(battle);
    battle.frames();
    battle.hero()._sai = PlayerControl::saiyan::saiyan;
    engine::SceneObject* hand = battle.hero().skill1.get();
    ASSERT_NE(hand, nullptr);
    hand->setActive(true);
    EXPECT_EQ(hand->get<engine::SpriteRenderer>()->color, PlayerControl::saiyanTint);

    engine::SceneObject& spark = battle.runtime.createObject("spark");
    auto& particles = spark.add<engine::ParticleEffect>();
    spark.add<game::effskill1Control>();
    EXPECT_EQ(particles.startColor, PlayerControl::saiyanTint);

    engine::destroy(battle.hero().object());
    battle.frames();
    particles.startColor = engine::Color::black();
    spark.setActive(false);
    spark.setActive(true);
    EXPECT_EQ(particles.startColor, engine::Color::black());
}
