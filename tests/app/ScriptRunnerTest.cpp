/*
 * Runs short scripts against a tiny two-scene game without a window and checks how the run ended,
 * which frame it ended on and what the buttons saw. TwoScenes owns the runtime and the frame loop;
 * its play() parses the text and hands the commands to a ScriptRunner, which advances that same
 * loop. Clock, loaded scene and press count therefore carry over from one play() to the next on
 * the same object, and tests that need a clean start build a new one.
 */
#include "app/ScriptRunner.h"

#include "app/FrameLoop.h"

#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using app::FrameLoop;
using app::Script;
using app::ScriptRunner;
using End = ScriptRunner::Outcome::End;

namespace {

// Two small scenes: "Start" with a button "Go" that loads "Next" and a locked button; "Next" with a "Back"
// button, which the Escape key presses, that loads "Start" again.
struct TwoScenes {
    engine::Runtime runtime;
    // The loop is built on the runtime above it, so the runtime has to stay declared first:
    // members are constructed in this order and destroyed in reverse.
    FrameLoop loop{runtime, {.headless = true}};
    // Kept outside the scenes, so the count survives when "Start" is replaced by "Next".
    int goPresses = 0;

    TwoScenes() {
        // The builders capture this and are called again on each load of their scene, so the
        // object must stay at its address for as long as the runtime lives.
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
        // Both scenes are registered by now, so the names given to loadScene in the listeners can
        // be resolved.
        runtime.startScene("Start");
        std::string error;
        // A fatal ASSERT cannot be used in a constructor, so a failed open is only recorded and
        // the test goes on.
        EXPECT_TRUE(loop.open(error)) << error;
    }

    engine::SceneObject& makeCanvas() {
        engine::SceneObject& canvas = runtime.createObject("Canvas");
        canvas.add<engine::ui::Canvas>();
        return canvas;
    }
    // Returns the button so that the caller can add a listener or lock it. The rectangle keeps its
    // default size, the 100-pixel square that the interface test below counts on.
    engine::ui::Button& button(engine::SceneObject& canvas, const char* name) {
        engine::SceneObject& o = runtime.createObject(name, &canvas);
        o.add<engine::ui::UiRect>();
        return o.add<engine::ui::Button>();
    }

    ScriptRunner::Outcome play(const char* text) {
        // The name given here is what failure messages start with, as in "t.txt:2: ". A parse
        // error is recorded without stopping, because ASSERT needs a function returning void.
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
    // 35 frames of 1/60 second make 0.5833 seconds, which is 0.5 + 5/60; the small tolerance
    // absorbs rounding in the summed time.
    EXPECT_GE(game.runtime.clock().time, 0.5 + 5.0 / 60 - 1e-6);
}

// Presses wait for the frame of the command after them: several buttons pressed in one frame, as a
// recorded run has them, play back in one frame.
TEST(ScriptRunner, PressesLandInTheNextCommandsFrame) {
    TwoScenes game;
    std::vector<std::pair<std::string, std::uint64_t>> pressed;
    // Notes the frame number at the moment of the press, which tells presses sharing a frame from
    // presses spread over several.
    game.runtime.setPressWatcher([&](const engine::SceneObject& button) {
        pressed.emplace_back(button.name, game.runtime.clock().frameCount);
    });
    // The first command ends on frame 2. Both presses are then held back until the click runs
    // frame 3, where all three land; "Go" still exists for the second and third because the load
    // waits for the frame's end.
    const ScriptRunner::Outcome outcome = game.play("frames 2\npress Go\npress Go\nclick Go\nscene Next\n");
    EXPECT_EQ(outcome.end, End::Finished) << outcome.message;
    EXPECT_EQ(game.goPresses, 3) << "the scene changes at the end of the frame";
    const std::vector<std::pair<std::string, std::uint64_t>> expected{{"Go", 3}, {"Go", 3}, {"Go", 3}};
    EXPECT_EQ(pressed, expected);
    EXPECT_EQ(game.runtime.clock().frameCount, 3u);
}

TEST(ScriptRunner, QuitEndsTheScriptThere) {
    TwoScenes game;
    // The click after quit would raise goPresses if the runner read on, and the frame count would
    // pass 2.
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
    // The third case fails on its second line because the first click has already loaded "Next",
    // which has no "Go". In the last case the locked button is reported against "frames 2", the
    // command whose frame delivers the press, and not against the press itself.
    for (const Case c : {Case{"frames 1\nclick Missing\nclick Go", "t.txt:2: \"click Missing\"", "no active object"},
                         Case{"click Locked", "t.txt:1: \"click Locked\"", "not interactable"},
                         Case{"click Go\nclick Go", "t.txt:2: \"click Go\"", "no active object named \"Go\""},
                         Case{"# first\nscene Next", "t.txt:2: \"scene Next\"", "the loaded scene is \"Start\""},
                         Case{"key Escape", "t.txt:1: \"key Escape\"", "presses nothing"},
                         Case{"key F13", "t.txt:1: \"key F13\"", "no shortcut"},
                         Case{"press Locked\nframes 2", "t.txt:2: \"frames 2\"", "\"Locked\" is not interactable"}}) {
        SCOPED_TRACE(c.script);
        // A new game for each case, since a script that fails halfway leaves its scene and clock
        // where they stopped.
        TwoScenes game;
        const ScriptRunner::Outcome outcome = game.play(c.script);
        EXPECT_EQ(outcome.end, End::Failed);
        // rfind with position 0 matches only at the very start, so the message has to begin with
        // the file, line and command.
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
    // With the scale at 0 game time never advances, so the wait gives up after exactly this many
    // frames.
    EXPECT_EQ(game.runtime.clock().frameCount, static_cast<std::uint64_t>(ScriptRunner::stalledFrameLimit));

    // The same game continues after the failure. A wait counts game time, so one second at half
    // speed takes about 120 frames of 1/60 second.
    game.runtime.clock().timeScale = 0.5f;
    EXPECT_EQ(game.play("wait 1").end, End::Finished) << "slow motion only takes longer";
}

// The picture of the interface a tester reads: every active element with its place on the screen in pixels,
// whether it takes presses, and each text with its size and whether it fits its box.
TEST(ScriptRunner, UiWritesTheInterfaceOfTheFrame) {
    TwoScenes game;
    engine::SceneObject& canvas = *game.runtime.find("Canvas");
    // Both texts get the same 600 by 90 box; only the font size differs, and 200 is more than the
    // box is high.
    for (const auto& [name, size] : {std::pair{"Fits", 40.0f}, {"TooBig", 200.0f}}) {
        engine::SceneObject& o = game.runtime.createObject(name, &canvas);
        o.add<engine::ui::UiRect>().size = {600, 90};
        auto& text = o.add<engine::ui::Text>();
        text.text = "Lanestrike";
        text.fontSize = size;
    }
    // The test does not create the "ui-shot" folder, so the command has to make it before writing.
    const auto file = std::filesystem::path(::testing::TempDir()) / "ui-shot" / "start.json";
    const std::string script = "ui " + file.string() + "\n";
    ASSERT_EQ(game.play(script.c_str()).end, End::Finished);

    std::ifstream in(file);
    const auto ui = nlohmann::json::parse(in);
    // The loop was given no size, so this is its default screen, and the figures below depend on
    // it.
    EXPECT_EQ(ui["screen"], nlohmann::json::array({1280, 720}));
    EXPECT_TRUE(ui["banner"].is_null());
    std::map<std::string, nlohmann::json> byName;
    // Keyed by name, so a repeated name would keep only its last element; the names in this scene
    // are all different.
    for (const auto& e : ui["elements"]) byName[e["name"]] = e;
    // Checked before the lookups below, because operator[] on a map would quietly insert a null
    // entry for a missing name.
    ASSERT_EQ(byName.count("Locked"), 1u);
    const auto& go = byName["Go"];
    EXPECT_EQ(go["path"], "Canvas/Go");
    const std::vector<float> rect = go["rect"];
    // 100 * 720 / 1080 is about 66.67, so the centred square starts near 606.67 across and 326.67
    // down.
    const float third = 100.0f * 720 / 1080;   // a 100-pixel square of the 1080-high canvas, on a 720-high screen
    EXPECT_NEAR(rect[0], 640 - third / 2, 0.01);
    EXPECT_NEAR(rect[1], 360 - third / 2, 0.01);
    EXPECT_NEAR(rect[2], third, 0.01);
    EXPECT_TRUE(go["takesPresses"]);
    EXPECT_TRUE(go["interactable"]);
    EXPECT_FALSE(byName["Locked"]["interactable"]);
    EXPECT_EQ(byName["Fits"]["text"], "Lanestrike");
    // Font sizes are reported in screen pixels as well: 40 becomes about 26.67.
    EXPECT_NEAR(float(byName["Fits"]["fontSize"]), 40.0f * 720 / 1080, 0.01);
    EXPECT_TRUE(byName["Fits"]["fits"]);
    EXPECT_FALSE(byName["TooBig"]["fits"]);
    EXPECT_FALSE(byName["Fits"]["takesPresses"]);
}
