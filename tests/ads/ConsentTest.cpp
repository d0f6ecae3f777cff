/*
 * Presses each of the two consent buttons on an empty store and checks the stored choice, then
 * whether the panel returns when the menu loads again and when a new game starts on the same
 * store.
 */
#include "MenuFixture.h"

#include <gtest/gtest.h>

// The consent panel shows at every start of the menu until the player accepts personalised ads once.
TEST(Consent, PanelShowsUntilPersonalisedAdsAreAccepted) {
    struct Case { const char* button; int stored; bool askedAgain; };
    for (const Case c : {Case{"Personalizedads", 1, false}, Case{"Nonpersonalizedads", 0, true}}) {
        SCOPED_TRACE(c.button);
        // Declared outside the inner block, so it outlives the first game and carries the choice
        // into the second.
        engine::MemoryPreferenceStore store;
        {
            MenuFixture game(&store);
            EXPECT_TRUE(game.shown("gdprpanel")) << "a fresh install asks";
            game.press(c.button);
            EXPECT_FALSE(game.shown("gdprpanel"));
            // The default of -1 tells a stored 0 from no entry at all.
            EXPECT_EQ(store.getInt("Gdpr", -1), c.stored);
            game.load("Menu");
            EXPECT_EQ(game.shown("gdprpanel"), c.askedAgain) << "the next start of the menu";
        }
        MenuFixture later(&store);
        EXPECT_EQ(later.shown("gdprpanel"), c.askedAgain) << "the next launch";
    }
}
