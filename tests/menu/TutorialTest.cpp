/*
 * Drives the tutorial panel through the menu fixture by pressing buttons, then reads the panel's
 * active flag and scale. Opening it hides the menu buttons and starts the pop; closing it brings
 * them back and resets the static time scale, which the tests set by hand.
 */
#include "MenuFixture.h"

#include "menu/tutorial.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

engine::SceneObject& panel(const MenuFixture& game) { return *game.runtime.find("startUI")->child("tutorial"); }

}  // namespace

// The pop runs on real time: it plays out while the game stands still, swinging past the full size.
TEST(Tutorial, PopsOpenEvenWhileTheGameIsFrozen) {
    MenuFixture game;
    engine::Time::setTimeScale(0);
    game.press("TutorialBtn");
    engine::SceneObject& tutorial = panel(game);
    EXPECT_TRUE(tutorial.activeSelf());
    EXPECT_FALSE(game.shown("menuPanel")) << "the start screen's buttons give way";
    float widest = 0;
    // Samples the scale before each step, so a swing past 1 is caught even though the pop settles
    // at exactly 1.
    for (int frame = 0; frame < 20; ++frame) {
        widest = std::max(widest, tutorial.transform().localScale.x);
        game.frames();
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_EQ(tutorial.transform().localScale, (engine::Vec3{1, 1, 0}));
}

TEST(Tutorial, ClosingPutsTheStartScreenBackAndTheGameAtNormalSpeed) {
    for (const float scale : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(scale);
        MenuFixture game;
        game.press("TutorialBtn");
        // Set after the panel opens, so with 0 or 0.5 the final speed of 1 has to come from
        // closing.
        engine::Time::setTimeScale(scale);
        game.press("tab1");
        EXPECT_FALSE(panel(game).activeSelf());
        EXPECT_TRUE(game.shown("menuPanel"));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST(Tutorial, ShowingItAgainStartsThePopFromNothing) {
    MenuFixture game;
    game.press("TutorialBtn");
    game.seconds(0.2);   // mid-pop
    game.press("tab1");
    engine::SceneObject& tutorial = panel(game);
    // Activates the object without the button, so activation itself must reset the scale, and
    // before another frame runs.
    tutorial.setActive(true);
    EXPECT_EQ(tutorial.transform().localScale, (engine::Vec3{0, 0, 0}));
    game.seconds(game::tutorial::popSeconds + 0.05);
    EXPECT_EQ(tutorial.transform().localScale, (engine::Vec3{1, 1, 0}));
}
