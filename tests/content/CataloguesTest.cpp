/*
 * Starts a scene whose builder fills the sprite and skill managers from the shared scene content,
 * then compares their lists with the game data. Expected lengths come from the hero, planet, stage
 * and skill counts of that data, and pictures are checked by name, templates also for their
 * renderer. The scene has to start before either manager's instance is fetched.
 */
#include "GameContent.h"
#include "StateFixture.h"

#include "content/Catalogues.h"
#include "platform/engine/SpriteRenderer.h"
#include "state/SkillManager.h"
#include "state/SpriteManager.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The battle as its builder brings the services: catalogues filled from the game's own pictures and sounds.
struct CatalogueFixture : StateFixture {
    // Only registers the builder; the managers are filled when the test starts "PlayTest".
    CatalogueFixture() {
        runtime.registerScene("PlayTest", [this] {
            const content::SceneContent& c = *fixture::sceneContent();
            content::Catalogues::create(runtime, c.data, c.art, c.sounds);
            content::Catalogues::createSkillManager(runtime, c.data, c.art);
        });
    }
};

// Every sprite has its own picture: the art library's stand-in is named "missing".
void expectPictures(const std::vector<engine::Sprite>& sprites, std::size_t count, const char* list) {
    // EXPECT lets the names be checked even when the count is wrong, so one run shows both faults.
    EXPECT_EQ(sprites.size(), count) << list;
    for (const engine::Sprite& s : sprites) EXPECT_NE(s.name(), "missing") << list;
}

// The length is asked for row by row, since skills differ by hero and stages by planet.
void expectRows(const std::vector<ArraySprite>& rows, std::size_t count, const char* list,
                const std::function<std::size_t(std::size_t)>& rowLength) {
    // Ends this helper alone on a mismatch. It also keeps rowLength from being asked about a row
    // the game data does not have.
    ASSERT_EQ(rows.size(), count) << list;
    for (std::size_t i = 0; i < rows.size(); ++i) expectPictures(rows[i].listSprite, rowLength(i), list);
}

void expectTemplates(const std::vector<engine::Ref<engine::SceneObject>>& templates, std::size_t count, const char* list) {
    ASSERT_EQ(templates.size(), count) << list;
    for (const auto& t : templates) {
        // The pointer must hold before it is followed; an empty entry ends the check of this list
        // while the test goes on to the next.
        ASSERT_TRUE(t) << list;
        EXPECT_TRUE(t->isTemplate()) << list;
        const auto* renderer = t->get<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << list;
        EXPECT_NE(renderer->sprite.name(), "missing") << list << ": " << t->name;
    }
}

}  // namespace

TEST(Catalogues, EveryListHasAnEntryPerHeroPlanetStageAndForm) {
    CatalogueFixture game;
    game.runtime.startScene("PlayTest");
    const GameData& data = StateFixture::data();
    const std::size_t heroes = data.heroCount();
    const std::size_t planets = data.planetCount();
    const auto forms = [](std::size_t) -> std::size_t { return 3; };
    // Indexes the roster unchecked, so it may only be called with hero indices below heroCount.
    const auto skillsOf = [&](std::size_t hero) { return data.roster.charList[hero]->listSkill.size(); };

    const auto sprites = SpriteManager::Instance();
    ASSERT_TRUE(sprites);
    expectPictures(sprites->circleSprite, heroes, "circleSprite");
    expectPictures(sprites->earthSprite, planets, "earthSprite");
    expectPictures(sprites->planet, planets, "planet");
    expectRows(sprites->stage, planets, "stage", [](std::size_t) -> std::size_t { return 2; });
    expectPictures(sprites->boss, planets, "boss");
    // A single sprite is wrapped in a list of one to go through the same check.
    expectPictures({sprites->lockImg}, 1, "lockImg");
    expectRows(sprites->avatarPlayer, heroes, "avatarPlayer", forms);
    expectRows(sprites->avatarFullPlayer, heroes, "avatarFullPlayer", forms);
    expectRows(sprites->skillPlayer, heroes, "skillPlayer", skillsOf);
    expectRows(sprites->avatarPlayerGame, heroes, "avatarPlayerGame", forms);
    // These lists have no fixed length to compare with, so they need only hold something.
    EXPECT_FALSE(sprites->botBG.empty());
    EXPECT_FALSE(sprites->mountainBG.empty());
    expectRows(sprites->mainBG, planets, "mainBG", [&](std::size_t p) { return data.stageCount(static_cast<int>(p)); });
    ASSERT_EQ(sprites->objectList.size(), planets);
    for (const ArraySprite& props : sprites->objectList) EXPECT_FALSE(props.listSprite.empty());
    expectRows(sprites->avatarBoardPlayer, heroes, "avatarBoardPlayer", forms);
    expectPictures(sprites->avatarBoardBoss, planets, "avatarBoardBoss");
    expectPictures(sprites->kiPlayer, 7, "kiPlayer");

    const auto skills = SkillManager::Instance();
    ASSERT_TRUE(skills);
    // Both sizes are asserted before the loop indexes the lists by hero.
    ASSERT_EQ(skills->playerList.size(), heroes);
    ASSERT_EQ(skills->listSkillPlayer.size(), heroes);
    for (std::size_t h = 0; h < heroes; ++h) {
        // Three templates per hero here, while the next list has one for each entry of the hero's
        // listSkill.
        expectTemplates(skills->playerList[h].skill, 3, "playerList");
        expectTemplates(skills->listSkillPlayer[h].skill, skillsOf(h), "listSkillPlayer");
    }
    ASSERT_EQ(skills->listSkillBoss.size(), planets);
    for (const SkillPrefab& attacks : skills->listSkillBoss) expectTemplates(attacks.skill, 3, "listSkillBoss");
    expectTemplates(skills->effSaiyaList, 6, "effSaiyaList");
    expectTemplates({skills->effSkill1, skills->effBossDied, skills->effShitBay, skills->effUfo, skills->coin}, 5, "effects");
}
