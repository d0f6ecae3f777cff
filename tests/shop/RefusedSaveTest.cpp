#include "FailingFileLayer.h"
#include "TempFolder.h"
#include "ShopFixture.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/WinningPnl.h"
#include "battle/daucontrol.h"
#include "platform/engine/Physics.h"
#include "platform/json/Json.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "state/Records.h"
#include "state/StageController.h"
#include "StateFixture.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

using TempDir = fixture::TempFolder;

// The game as it stands agrees with the disk: the store's memory, the wallet and the roster.
void expectInStep(const engine::PreferenceStore& store, const fs::path& file) {
    EXPECT_EQ(inMemory(store), onDisk(file));
    EXPECT_EQ(ShopFixture::wallet().Coins(), store.getInt("VARNO_COINS", -1));
    EXPECT_EQ(ShopFixture::wallet().Diamons(), store.getInt("VARNO_DIAMONS", -1));
    const auto stored = engine::json::read<game::ListChar>(store.getString("Key_Char"));
    ASSERT_TRUE(stored.value) << stored.error;
    EXPECT_TRUE(sameRoster(*stored.value, ShopFixture::roster().listChar));
}

void select(ShopFixture& game, int hero) {
    game::CharacterData& data = ShopFixture::roster();
    data.posChar = hero;
    data.currentChar = data.listChar.charList.at(hero);
    game.frames();
}

}  // namespace

// A disk that refuses one write, the first, the second... of each purchase in turn: whatever write fails, the
// purchase is made whole or not at all, the game goes on with what the disk holds, and the player is told.
// Then a battle's coins on the same disk.
TEST(RefusedSave, NoRefusedWriteLeavesTheGameApartFromTheDisk) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    FailingFileLayer disk;
    auto store = engine::SqlitePreferenceStore::open(file, nullptr);
    ASSERT_TRUE(store);
    ShopFixture game(store.get());
    ShopFixture::setCoins(1'000'000);
    ShopFixture::setDiamonds(1'000);

    struct Purchase {
        const char* what;
        std::function<void()> buy;
    };
    int nextLocked = 1;
    const std::vector<Purchase> purchases = {
        {"a hero", [&] {
             select(game, nextLocked);
             ShopFixture::shop().UnlockBtnClicked();
             if (!ShopFixture::hero(nextLocked).isLocked) ++nextLocked;
         }},
        {"a trade", [] { ShopFixture::shop().CheckCoinForTrade(); }},
        {"a health upgrade", [&] {
             select(game, 0);
             ShopFixture::shop().UpgradeHealthBtnCicked();
         }},
        {"a skill upgrade", [&] {
             select(game, 0);
             ShopFixture::shop().UpgradeSkill2();
         }},
    };
    // Each purchase until it is made: the write that fails moves on by one each time, past the last write.
    for (const Purchase& purchase : purchases) {
        int made = 0, refused = 0;
        for (int n = 1; made == 0 && n <= 60; ++n) {
            SCOPED_TRACE(std::string(purchase.what) + ", write " + std::to_string(n) + " fails");
            const auto before = onDisk(file);
            disk.failWrite(n);
            purchase.buy();
            game.frames();
            expectInStep(*store, file);
            if (disk.fired()) {
                EXPECT_EQ(onDisk(file), before) << "nothing of the purchase is kept";
                EXPECT_TRUE(game.shown("saveFailedPnl")) << "the player is told";
                game.close("saveFailedPnl");
                ++refused;
            } else {
                EXPECT_NE(onDisk(file), before) << "the purchase is stored";
                EXPECT_FALSE(game.shown("saveFailedPnl"));
                ++made;
            }
            disk.failWrite(0);
            ShopFixture::wallet().AddCoins(1);   // a later single write, as a video's reward is
            expectInStep(*store, file);
        }
        EXPECT_EQ(made, 1) << purchase.what;
        EXPECT_GT(refused, 0) << purchase.what;
    }

    // Coins picked up in battle, each a write of its own.
    game.load("PlayTest");
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("a coin, write " + std::to_string(n) + " fails");
        disk.failWrite(n);
        engine::SceneObject& coin = game.runtime.createObject("pickup");
        coin.tag = "gold";
        coin.transform().localPosition = {-2.4f, -0.3f, 0};
        coin.add<engine::CircleCollider>().radius = 0.3f;
        coin.add<game::daucontrol>().numAdd = 2;
        const engine::Ref<engine::SceneObject> item = coin.ref();
        for (int frame = 0; item && frame < 60; ++frame) game.frames();
        ASSERT_FALSE(item) << "taken";
        EXPECT_EQ(inMemory(*store), onDisk(file));
        EXPECT_EQ(ShopFixture::wallet().Coins(), store->getInt("VARNO_COINS", -1));
    }
    disk.failWrite(0);
}

// A won stage the disk refused to store: the win panel says it is not saved, the stage still counts until the
// game closes, and the next progress the disk takes carries it.
TEST(RefusedSave, AWinTheDiskRefusedIsToldAndCarriedByTheNextSave) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    FailingFileLayer disk;
    auto store = engine::SqlitePreferenceStore::open(file, nullptr);
    ASSERT_TRUE(store);
    ShopFixture game(store.get(), false);
    const auto storedFirstStage = [&store] {
        const auto stored = engine::json::read<game::ListDataPlanet>(store->getString("Key_Player"));
        return stored.value ? stored.value->listDataPlanet.at(0).listMap.at(0).state : game::State::LOCKED;
    };
    const auto winAndOpenThePanel = [&game] {
        game.load("PlayTest");
        game::GamePlayUIMananger::Instance()->winStage();
        game.seconds(game::StageController::winPanelDelaySeconds + 0.1);
        const engine::SceneObject* win = game.runtime.find("winPanel");
        return win ? win->get<game::WinningPnl>()->bestTxt->text : std::string("no win panel");
    };

    disk.failWrite(1);
    EXPECT_EQ(winAndOpenThePanel(), game::WinningPnl::notSavedText);
    EXPECT_TRUE(disk.fired());
    EXPECT_NE(storedFirstStage(), game::State::COMPLETED);
    EXPECT_EQ(game::StageController::Instance()->listDataPlanet.listDataPlanet.at(0).listMap.at(0).state,
              game::State::COMPLETED)
        << "the win counts in this run";

    disk.failWrite(0);
    EXPECT_EQ(winAndOpenThePanel(), "Well fought!");
    EXPECT_EQ(storedFirstStage(), game::State::COMPLETED);
}
