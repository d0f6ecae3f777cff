/*
 * These tests cover how Preferences reads typed values from the store, what it does when a value
 * is missing or of the wrong kind, and the exact key names. Each behaviour is driven through
 * Preferences and then checked in the fixture's store by literal key, so a changed constant can't
 * hide a changed name.
 */
#include "StateFixture.h"

#include "state/KEY.h"
#include "state/Preferences.h"

#include <gtest/gtest.h>

using namespace game;

TEST(Preferences, FirstReadsOfMusicVolumeAndLaunchMarkerStoreTheirDefaults) {
    StateFixture game;
    EXPECT_EQ(Preferences::readFloatOrStore(KEY::KEY_SOUND, 1.0f), 1.0f);
    // The fallback of -1 differs from the default, so getting 1.0 proves that the read above
    // stored it.
    EXPECT_EQ(game.store.getFloat("Key_Sound", -1), 1.0f);
    EXPECT_EQ(Preferences::readIntOrStore(KEY::KEY_ISFIRST, 0), 0);
    EXPECT_TRUE(game.store.hasKey("IsFirt"));

    // Once a value is stored it wins: the second read must return 0.25 and not the default passed
    // with it.
    game.store.setFloat("Key_Sound", 0.25f);
    EXPECT_EQ(Preferences::readFloatOrStore(KEY::KEY_SOUND, 1.0f), 0.25f);
}

// A value of the wrong kind would read as the default and be overwritten by the next write; it is kept.
TEST(Preferences, ValueOfAnotherKindIsReportedKeptAsideAndReadsAsMissing) {
    StateFixture game;
    // The text looks like a number but isn't converted. It moves unchanged to the same key with
    // ".unreadable" added, and the read answers its fallback of 7.
    game.store.setString("VARNO_COINS", "1200");
    game.store.setInt("Key_Sound", 1);

    EXPECT_EQ(Preferences::readInt(Preferences::coins, 7), 7);
    EXPECT_EQ(game.store.getString("VARNO_COINS.unreadable"), "1200");
    EXPECT_TRUE(game.runtime.log().contains("preference \"VARNO_COINS\" holds a string where the game keeps an integer"));

    EXPECT_EQ(Preferences::readFloatOrStore(KEY::KEY_SOUND, 1.0f), 1.0f);
    EXPECT_EQ(game.store.getInt("Key_Sound.unreadable", -1), 1);
    // With the integer moved aside, the key counts as missing, so the read stores its default
    // there as a float.
    EXPECT_EQ(game.store.getFloat("Key_Sound", -1), 1.0f);

    game.store.setInt("Key_Char", 5);
    EXPECT_EQ(Preferences::readString(KEY::KEY_CHAR), "");
    EXPECT_EQ(game.store.getInt("Key_Char.unreadable", -1), 5);
}

// Saves in players' hands use these names, misspellings included: renaming one orphans what was stored.
TEST(Preferences, KeysAreTheNamesSavesUse) {
    const std::pair<std::string_view, const char*> keys[] = {
        {KEY::KEY_PLANET, "Planet"},       {KEY::KEY_ISFIRST, "IsFirt"},        {KEY::KEY_CHAR, "Key_Char"},
        {KEY::KEY_BOSS, "Key_Boss"},       {KEY::KEY_PLAYER, "Key_Player"},     {KEY::KEY_MANA, "Key_Mana"},
        {KEY::KEY_HEAL, "Key_Health"},     {KEY::KEY_SOUND, "Key_Sound"},       {Preferences::coins, "VARNO_COINS"},
        {Preferences::diamonds, "VARNO_DIAMONS"}, {Preferences::mute, "MutePreference"},
        {Preferences::music, "MusicPreference"},  {Preferences::adConsent, "Gdpr"}, {Preferences::saiyan, "saiyan"},
    };
    for (const auto& [key, name] : keys) EXPECT_EQ(key, name);
    // The key is the prefix, the name and the number joined without separators.
    EXPECT_EQ(Preferences::cooldownKey("WatchVideo", 42), "CooldownTimeWatchVideo42");
}
