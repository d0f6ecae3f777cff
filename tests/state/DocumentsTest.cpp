/*
 * These tests pin the JSON that engine::json writes for the game's record lists and what it
 * accepts back. Hand-made records are compared with exact text, the loaded game data goes through
 * a write and a read and must come back equal, and two small broken documents must be refused. A
 * read yields either a value or an error text, so each test looks at the value first. The shared
 * data from StateFixture is changed only in copies.
 */
#include "StateFixture.h"

#include "platform/json/Json.h"
#include "state/Records.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// LEVEL::SUPER is written as 2, and the skill's bare values follow the order of the expected text:
// id, name, coinUpgrade 40, mana 0, maxLevel 10, level 3, damage 16, addDamage 2.
Character sampleHero() {
    Character hero;
    hero.id = 0;
    hero.name = "Ama";
    hero.info = "quick";
    hero.currentStar = 2;
    hero.maxStar = 5;
    hero.isLocked = true;
    hero.price = 99.9f;
    hero.health = 300;
    hero.addHealth = 20;
    hero.maxHealth = 500;
    hero.coinHealUp = 50;
    hero.mana = 150;
    hero.addMana = 10;
    hero.maxMana = 250;
    hero.coinManaUp = 40;
    hero.damage = 12;
    hero.timeMove = 0.2f;
    hero.maxUpgrade = 10;
    hero.level = 1;
    hero.stateLevel = LEVEL::SUPER;
    hero.listSkill = {Skill{0, "Jab", 40, 0, 10, 3, 16, 2}};
    return hero;
}

}  // namespace

// The stored text is what older saves hold and newer builds must read: member names and order are fixed.
TEST(Documents, WriteMembersInDeclarationOrderWithEnumsAsIntegers) {
    ListChar roster{1.5f, {std::make_shared<Character>(sampleHero())}};
    ListBoss bosses{{Boss{0, "Gro", 100, 800, {SkillBoss{0, 10, 3}}}}};
    ListDataPlanet progress{{ListDataMap{0, State::UNLOCKED, {Map{0, State::COMPLETED}, Map{1, State::LOCKED}}}}};
    ListLoadStage layout{{Planet{0, {Stage{0, 1}, Stage{1, 2}}}}};

    // Float members keep a fraction even when whole (300 becomes 300.0) and integers have none.
    // 99.9f must come out as 99.9, not as the longer digits it gets when widened to double.
    EXPECT_EQ(engine::json::write(roster),
              R"({"version":1.5,"charList":[{"id":0,"name":"Ama","info":"quick","currentStar":2,"maxStar":5,)"
              R"("isLocked":true,"price":99.9,"health":300.0,"addHealth":20.0,"maxHealth":500.0,"coinHealUp":50.0,)"
              R"("mana":150.0,"addMana":10.0,"maxMana":250.0,"coinManaUp":40.0,"damage":12.0,"timeMove":0.2,)"
              R"("maxUpgrade":10,"level":1,"stateLevel":2,"listSkill":[{"id":0,"name":"Jab","coinUpgrade":40.0,)"
              R"("mana":0,"maxLevel":10,"level":3,"damage":16,"addDamage":2}]}]})");
    EXPECT_EQ(engine::json::write(bosses),
              R"({"listBoss":[{"id":0,"name":"Gro","coin":100.0,"health":800.0,"listSkill":[{"id":0,"damage":10,"countBullet":3}]}]})");
    EXPECT_EQ(engine::json::write(progress),
              R"({"listDataPlanet":[{"id":0,"state":1,"listMap":[{"id":0,"state":2},{"id":1,"state":0}]}]})");
    EXPECT_EQ(engine::json::write(layout), R"({"listPlanet":[{"id":0,"listStage":[{"id":0,"maxUfo":1},{"id":1,"maxUfo":2}]}]})");
}

// The game's own data, with every form level and progress state present, survives a write and a read.
TEST(Documents, ReadBackFieldByFieldInOrder) {
    const GameData& data = StateFixture::data();
    // The list holds shared pointers, so a plain copy would still point at the fixture's heroes
    // and the edits below would reach them.
    ListChar roster = deepCopy(data.roster);
    roster.charList[1]->stateLevel = LEVEL::CHAMP;
    roster.charList[2]->stateLevel = LEVEL::SUPER;
    // All seven digits are needed to get this float back; a writer that rounded to 33.3333 would
    // yield a different one.
    roster.charList[3]->price = 33.33334f;
    ListDataPlanet progress = data.progress;
    progress.listDataPlanet[0].listMap[0].state = State::COMPLETED;

    const auto rosterBack = engine::json::read<ListChar>(engine::json::write(roster));
    // This has to be an ASSERT: the lines after it dereference the value, which is absent when the
    // read fails.
    ASSERT_TRUE(rosterBack.value) << rosterBack.error;
    // The heroes read back are new objects behind new pointers, so the roster is compared through
    // sameRoster, where the other lists use ==.
    EXPECT_TRUE(sameRoster(*rosterBack.value, roster));
    EXPECT_NE(rosterBack.value->charList[0], roster.charList[0]) << "a read makes fresh records";
    EXPECT_EQ(rosterBack.value->charList[2]->stateLevel, LEVEL::SUPER);

    const auto progressBack = engine::json::read<ListDataPlanet>(engine::json::write(progress));
    ASSERT_TRUE(progressBack.value) << progressBack.error;
    EXPECT_EQ(*progressBack.value, progress);
    EXPECT_EQ(progressBack.value->listDataPlanet[0].listMap[0].state, State::COMPLETED);

    const auto bossesBack = engine::json::read<ListBoss>(engine::json::write(data.bosses));
    ASSERT_TRUE(bossesBack.value) << bossesBack.error;
    EXPECT_EQ(*bossesBack.value, data.bosses);

    const auto layoutBack = engine::json::read<ListLoadStage>(engine::json::write(data.layout));
    ASSERT_TRUE(layoutBack.value) << layoutBack.error;
    EXPECT_EQ(*layoutBack.value, data.layout);
}

// The values lie just outside each range: 3 is one past SUPER (2) and -1 one below LOCKED (0).
// Looking for the indexed path in the error shows that this member caused the refusal, not one of
// those the short text leaves out.
TEST(Documents, RefuseFormLevelsAndStatesOutsideTheirValues) {
    const auto hero = engine::json::read<ListChar>(R"({"version":1,"charList":[{"id":0,"stateLevel":3}]})");
    EXPECT_FALSE(hero.value);
    EXPECT_NE(hero.error.find("charList[0].stateLevel"), std::string::npos) << hero.error;
    const auto map = engine::json::read<ListDataPlanet>(R"({"listDataPlanet":[{"id":0,"state":-1}]})");
    EXPECT_FALSE(map.value);
    EXPECT_NE(map.error.find("listDataPlanet[0].state"), std::string::npos) << map.error;
}
