#include "app/ScriptRunner.h"

#include "app/FrameLoop.h"

#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

using app::FrameLoop;
using app::Script;
using app::ScriptRunner;
using End = ScriptRunner::Outcome::End;

namespace {

// Two small scenes: "Start" with a button "Go" that loads "Next" and a locked button; "Next" with a "Back"
// button, which the Escape key presses, that loads "Start" again.
struct TwoScenes {
    engine::Runtime runtime;
    FrameLoop loop{runtime, {.headless = true}};
    int goPresses = 0;

    TwoScenes() {
        runtime.registerScene("Start", [this] {
            engine::SceneObject& canvas = makeCanvas();
            button(canvas, "Go").addListener([this] {
                ++goPresses;
                engine::loadScene("Next");
            });
            button(canvas, "Locked").interactable = false;
        });
        runtime.registerScene("Next", [this] {
            button(makeCanvas(), "Back").addListener([] { engine::loadScene("Start"); });
        });
        runtime.startScene("Start");
        std::string error;
        EXPECT_TRUE(loop.open(error)) << error;
    }

    engine::SceneObject& makeCanvas() {
        engine::SceneObject& canvas = runtime.createObject("Canvas");
        canvas.add<engine::ui::Canvas>();
        return canvas;
    }
    engine::ui::Button& button(engine::SceneObject& canvas, const char* name) {
        engine::SceneObject& o = runtime.createObject(name, &canvas);
        o.add<engine::ui::UiRect>();
        return o.add<engine::ui::Button>();
    }

    ScriptRunner::Outcome play(const char* text) {
        const Script::Result parsed = Script::parse(text, "t.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return ScriptRunner(loop).run(parsed.script);
    }
};

}  // namespace

TEST(ScriptRunner, DrivesScenesAsAPlayerWould) {
    TwoScenes game;
    const ScriptRunner::Outcome outcome = game.play("scene Start\n"
                                                    "click Go\n"
                                                    "scene Next\n"
                                                    "wait 0.5\n"
                                                    "frames 3\n"
                                                    "key Escape\n"
                                                    "scene Start\n");
    EXPECT_EQ(outcome.end, End::Finished) << outcome.message;
    EXPECT_EQ(game.goPresses, 1);
    // One frame after the click, 30 for the wait, 3 more, one after the key.
    EXPECT_EQ(game.runtime.clock().frameCount, 35u);
    EXPECT_GE(game.runtime.clock().time, 0.5 + 5.0 / 60 - 1e-6);
}

// Presses wait for the frame of the command after them: several buttons pressed in one frame, as a
// recorded run has them, play back in one frame.
TEST(ScriptRunner, PressesLandInTheNextCommandsFrame) {
    TwoScenes game;
    std::vector<std::pair<std::string, std::uint64_t>> pressed;
    game.runtime.setPressWatcher([&](const engine::SceneObject& button) {
        pressed.emplace_back(button.name, game.runtime.clock().frameCount);
    });
    const ScriptRunner::Outcome outcome = game.play("frames 2\npress Go\npress Go\nclick Go\nscene Next\n");
    EXPECT_EQ(outcome.end, End::Finished) << outcome.message;
    EXPECT_EQ(game.goPresses, 3) << "the scene changes at the end of the frame";
    const std::vector<std::pair<std::string, std::uint64_t>> expected{{"Go", 3}, {"Go", 3}, {"Go", 3}};
    EXPECT_EQ(pressed, expected);
    EXPECT_EQ(game.runtime.clock().frameCount, 3u);
}

TEST(ScriptRunner, QuitEndsTheScriptThere) {
    TwoScenes game;
    const ScriptRunner::Outcome outcome = game.play("frames 2\nquit\nclick Go\n");
    EXPECT_EQ(outcome.end, End::Quit);
    EXPECT_EQ(game.goPresses, 0);
    EXPECT_EQ(game.runtime.clock().frameCount, 2u);
}

// A command that cannot do what it says stops the script with the file, the line and the reason.
TEST(ScriptRunner, FailuresNameTheLineAndTheReason) {
    struct Case {
        const char* script;
        const char* where;
        const char* reason;
    };
    for (const Case c : {Case{"frames 1\nclick Missing\nclick Go", "t.txt:2: \"click Missing\"", "no active object"},
                         Case{"click Locked", "t.txt:1: \"click Locked\"", "not interactable"},
                         Case{"click Go\nclick Go", "t.txt:2: \"click Go\"", "no active object named \"Go\""},
                         Case{"# first\nscene Next", "t.txt:2: \"scene Next\"", "the loaded scene is \"Start\""},
                         Case{"key Escape", "t.txt:1: \"key Escape\"", "presses nothing"},
                         Case{"key F13", "t.txt:1: \"key F13\"", "no shortcut"},
                         Case{"press Locked\nframes 2", "t.txt:2: \"frames 2\"", "\"Locked\" is not interactable"}}) {
        SCOPED_TRACE(c.script);
        TwoScenes game;
        const ScriptRunner::Outcome outcome = game.play(c.script);
        EXPECT_EQ(outcome.end, End::Failed);
        EXPECT_EQ(outcome.message.rfind(c.where, 0), 0u) << outcome.message;
        EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << outcome.message;
    }
}

TEST(ScriptRunner, AWaitWithTimeStoppedFailsInsteadOfHanging) {
    TwoScenes game;
    game.runtime.clock().timeScale = 0;
    const ScriptRunner::Outcome outcome = game.play("wait 2");
    EXPECT_EQ(outcome.end, End::Failed);
    EXPECT_NE(outcome.message.find("time scale 0"), std::string::npos) << outcome.message;
    EXPECT_EQ(game.runtime.clock().frameCount, static_cast<std::uint64_t>(ScriptRunner::stalledFrameLimit));

    game.runtime.clock().timeScale = 0.5f;
    EXPECT_EQ(game.play("wait 1").end, End::Finished) << "slow motion only takes longer";
}
