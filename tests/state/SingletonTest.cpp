/*
 * These tests fix the lifetimes of three kinds of singleton: one per scene, one kept across scene
 * loads and a plain one made on first use. Small local types show each rule on a bare runtime, and
 * the last test checks it on the game's own services. Scene loads and the removal of objects take
 * effect at the end of a frame, so the number of frames run between the checks matters.
 */
#include "StateFixture.h"

#include "audio/SoundManager.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/ManualSingletonMono.h"
#include "state/ManualSingletonMonoDontDestroyOnLoad.h"
#include "state/Singleton.h"
#include "state/SkillManager.h"
#include "state/SpriteManager.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

constexpr double frame = 1.0 / 60.0;

struct Board : ManualSingletonMono<Board> {
    int value = 0;
};

struct Keeper : ManualSingletonMonoDontDestroyOnLoad<Keeper> {
    int value = 0;
};

// Counts how many behaviours of the rejected copy's object still run in the frame it is rejected in.
struct Witness : engine::Behaviour {
    // Static, so that the count outlives the rejected copy and adds up the updates of both copies.
    // The test resets it before it starts.
    static inline int updates = 0;
    void update() override { ++updates; }
};

struct Counter : Singleton<Counter> {
    static inline int made = 0;
    int value = 0;
    Counter() { ++made; }
};

int live(engine::Runtime& runtime, std::string_view name) {
    int n = 0;
    // Objects already marked for removal are still counted until their frame ends, which lets the
    // tests see a rejected copy before it goes.
    for (engine::SceneObject* o : runtime.sceneObjects()) n += o->name == name;
    return n;
}

}  // namespace

TEST(SceneSingleton, LaterCopyInTheSceneGoesAndTheNextSceneRegistersItsOwn) {
    engine::Runtime runtime;
    int built = 0;
    runtime.registerScene("Field", [&] {
        // The values tell the copies apart: the first build makes 1 and 101, the second 2 and 102.
        // Reading 1 and later 2 shows that the earlier copy of each build won.
        ++built;
        runtime.createObject("Board").add<Board>().value = built;
        runtime.createObject("Board").add<Board>().value = 100 + built;
    });
    runtime.startScene("Field");
    ASSERT_TRUE(Board::Instance());
    EXPECT_EQ(Board::Instance()->value, 1);
    EXPECT_EQ(live(runtime, "Board"), 2) << "the second copy lasts until the end of the frame";
    runtime.frame(frame);
    EXPECT_EQ(live(runtime, "Board"), 1);
    EXPECT_EQ(Board::Instance()->value, 1);

    const Board* first = Board::Instance().get();
    runtime.loadScene("Field");
    runtime.frame(frame);
    ASSERT_TRUE(Board::Instance());
    // The old pointer is only compared, never followed, as its object went with the old scene.
    EXPECT_NE(Board::Instance().get(), first);
    EXPECT_EQ(Board::Instance()->value, 2);

    runtime.destroy(Board::Instance()->object());
    runtime.frame(frame);
    EXPECT_FALSE(Board::Instance()) << "destroying the instance unregisters it";
}

TEST(PersistentSingleton, FirstCopyWinsAndLaterCopiesAreGoneAfterTheirFirstFrame) {
    engine::Runtime runtime;
    Witness::updates = 0;
    runtime.registerScene("Menu", [&] {
        engine::SceneObject& o = runtime.createObject("Keeper");
        o.add<Keeper>().value = 1;
        o.add<Witness>();
    });
    runtime.startScene("Menu");
    Keeper* first = Keeper::Instance().get();
    ASSERT_NE(first, nullptr);
    // The scene's builder writes 1 into each copy it makes, so a 7 that is still there after the
    // reload can only be the first copy's.
    first->value = 7;
    runtime.frame(frame);
    EXPECT_EQ(Witness::updates, 1);

    runtime.loadScene("Menu");
    runtime.frame(frame);   // the new scene is built at the end of this frame
    EXPECT_EQ(live(runtime, "Keeper"), 2);
    runtime.frame(frame);   // the copy's other behaviours see this frame; then it goes
    // Four updates in all: the first object runs in each of the three frames, and the copy only in
    // the last one, before it is removed.
    EXPECT_EQ(Witness::updates, 1 + 2 + 1);
    EXPECT_EQ(live(runtime, "Keeper"), 1);
    EXPECT_EQ(Keeper::Instance().get(), first);
    EXPECT_EQ(first->value, 7) << "the first copy's data is not reset";
}

TEST(PlainSingleton, MadeOnFirstReadAndKept) {
    // This holds only while no other code in the program reads Counter::Instance() before this
    // test.
    EXPECT_EQ(Counter::made, 0);
    Counter::Instance().value = 3;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 3);
    EXPECT_EQ(Counter::made, 1);
}

// The game's services across the scenes as a run visits them.
TEST(GameServices, FirstCopiesSurviveSceneLoadsAndBattleCatalogueIsPerScene) {
    StateFixture game;
    game.runtime.startScene("Menu");
    game.frames();
    auto roster = CharacterData::Instance();
    auto sprites = SpriteManager::Instance();
    auto wallet = Varno::CoinManager::Instance();
    auto sounds = Varno::SoundManager::Instance();
    ASSERT_TRUE(roster && sprites && wallet && sounds);
    EXPECT_FALSE(SkillManager::Instance());
    roster->NextPlayer();
    // A mark set by hand on the first Menu's copy; finding it again after two scene loads shows
    // that the data was kept.
    roster->posChar = 4;

    game.load("PlayTest");
    auto battleCatalogue = SkillManager::Instance();
    ASSERT_TRUE(battleCatalogue);
    game.frames();
    game.load("Menu");
    // The second Menu builds its own services again, and those copies last through their first
    // frame. Without this frame the count of 1 at the end would be too high.
    game.frames();
    EXPECT_FALSE(SkillManager::Instance()) << "the battle's catalogue went with its scene";
    // Equal references mean the same object as before, not a new one with equal data.
    EXPECT_EQ(CharacterData::Instance(), roster);
    EXPECT_EQ(SpriteManager::Instance(), sprites);
    EXPECT_EQ(Varno::CoinManager::Instance(), wallet);
    EXPECT_EQ(Varno::SoundManager::Instance(), sounds);
    EXPECT_EQ(roster->posChar, 4);
    for (const char* service : {"CharacterData", "SpriteManager", "CoinManager", "SoundManager"}) {
        SCOPED_TRACE(service);
        EXPECT_EQ(live(game.runtime, service), 1);
    }
}
