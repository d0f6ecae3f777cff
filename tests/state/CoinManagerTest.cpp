/*
 * Checks that the wallet loads, changes, stores and announces its two balances, keeps them within
 * the int range, and stays the only one when a later scene brings another. Making a wallet does
 * not load it: the balances arrive when the first frame runs its start-up. Tests therefore fill
 * the store before that frame and change the balances after it.
 */
#include "StateFixture.h"

#include "state/CoinManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Varno::CoinManager;

namespace {

// The initial balances are set after the component is added but before a frame runs, which is
// early enough because start-up reads them only then.
struct WalletFixture : StateFixture {
    CoinManager& make(int initialCoins = 0, int initialDiamons = 0) {
        auto& wallet = runtime.createObject("CoinManager").add<CoinManager>();
        wallet.initialCoins = initialCoins;
        wallet.initialDiamons = initialDiamons;
        return wallet;
    }
};

}  // namespace

// A handler sees the new balance already stored: a crash inside it cannot lose the change.
TEST(Wallet, EveryChangeIsStoredBeforeItIsAnnounced) {
    WalletFixture game;
    CoinManager& wallet = game.make();
    game.frames();
    std::vector<std::pair<int, int>> heard;   // announced balance, stored balance at that moment
    // The default of -1 makes a balance that was not yet written stand out from a stored 0.
    auto coins = CoinManager::CoinsUpdated.subscribe([&](int balance) { heard.emplace_back(balance, game.store.getInt("VARNO_COINS", -1)); });
    auto diamonds = CoinManager::DiamonsUpdated.subscribe([&](int balance) { heard.emplace_back(balance, game.store.getInt("VARNO_DIAMONS", -1)); });

    wallet.AddCoins(100);
    wallet.RemoveCoins(30);
    wallet.AddDiamons(25);
    wallet.RemoveDiamons(20);
    wallet.RemoveCoins(200);   // callers check first; the wallet itself goes negative

    // Coins go 0, 100, 70 and finally 70 - 200 = -130; diamonds go 25 and 5. Equal halves in each
    // pair show that the store was already up to date when the handler ran.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{100, 100}, {70, 70}, {25, 25}, {5, 5}, {-130, -130}}));
    EXPECT_EQ(wallet.Coins(), -130);
    EXPECT_EQ(wallet.Diamons(), 5);
}

// Without the diamond balance loaded, the next diamond change would overwrite the stored one.
TEST(Wallet, BothBalancesLoadAtStartUp) {
    struct Case { const char* what; bool stored; int coins; int diamonds; };
    for (const Case c : {Case{"stored balances", true, 640, 35}, Case{"fresh store: initial balances", false, 100, 3}}) {
        SCOPED_TRACE(c.what);
        WalletFixture game;
        if (c.stored) {
            game.store.setInt("VARNO_COINS", 640);
            game.store.setInt("VARNO_DIAMONS", 35);
        }
        // The initial balances differ from the stored ones, so the first case also shows that
        // stored values win over them.
        CoinManager& wallet = game.make(100, 3);
        game.frames();
        EXPECT_EQ(wallet.Coins(), c.coins);
        EXPECT_EQ(wallet.Diamons(), c.diamonds);
        wallet.AddDiamons(1);
        EXPECT_EQ(game.store.getInt("VARNO_DIAMONS", -1), c.diamonds + 1);
    }
}

TEST(Wallet, ChangesPastThe32BitRangeStopAtItsEnds) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    struct Case { int balance; bool add; int amount; int expected; };
    // Adding 10 to top - 5 would pass the end by 5 and stops at top. Subtracting bottom from 0
    // would give one more than top, so negating the amount first would overflow. A negative amount
    // within range works as usual: 10 - (-5) = 15.
    for (const Case c : {Case{top - 5, true, 10, top}, Case{top, true, top, top}, Case{bottom + 5, false, 10, bottom},
                         Case{0, false, bottom, top}, Case{-10, true, bottom, bottom}, Case{10, false, -5, 15}}) {
        SCOPED_TRACE(::testing::Message() << c.balance << (c.add ? " + " : " - ") << c.amount);
        WalletFixture game;
        // Loading the balance from the store lets a case begin right at the edge of the range.
        game.store.setInt("VARNO_COINS", c.balance);
        game.store.setInt("VARNO_DIAMONS", c.balance);
        CoinManager& wallet = game.make();
        game.frames();
        c.add ? wallet.AddCoins(c.amount) : wallet.RemoveCoins(c.amount);
        c.add ? wallet.AddDiamons(c.amount) : wallet.RemoveDiamons(c.amount);
        EXPECT_EQ(wallet.Coins(), c.expected);
        EXPECT_EQ(wallet.Diamons(), c.expected);
        EXPECT_EQ(game.store.getInt("VARNO_COINS", 0), c.expected);
    }
}

TEST(Wallet, CopyInALaterSceneIsGoneBeforeItsStartUp) {
    WalletFixture game;
    engine::Ref<CoinManager> latest;
    // The builder runs on every load of the scene, so `latest` moves on to the second wallet when
    // Shop1 is loaded again.
    game.runtime.registerScene("Shop1", [&] { latest = game.make(5000, 5000); });
    game.runtime.startScene("Shop1");
    game.frames();
    auto first = CoinManager::Instance();
    ASSERT_TRUE(first);
    first->AddCoins(50);
    // Written behind the first wallet's back: a wallet that loaded now would hold 9999, while the
    // surviving one must still hold 5000 + 50 = 5050.
    game.store.setInt("VARNO_COINS", 9999);

    game.load("Shop1");
    ASSERT_TRUE(latest);
    EXPECT_NE(latest, first);
    EXPECT_FALSE(latest->object().activeSelf()) << "out of play before its start-up could load the balance";
    game.frames();
    // The reference turns false once its object is destroyed, so it can be tested here without
    // touching a dead wallet.
    EXPECT_FALSE(latest) << "gone at the end of the frame";
    EXPECT_EQ(CoinManager::Instance(), first);
    EXPECT_EQ(first->Coins(), 5050);
}
