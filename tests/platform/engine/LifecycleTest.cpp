/*
 * Steps a Runtime by hand, one frame call at a time, and checks when behaviours hear their hooks,
 * when objects and scenes really go, and how the game clock moves. Most order checks use a
 * journal: hooks append lines to one shared vector, which is cleared after the setup frames so
 * that only the frame under test is compared. Destruction and loadScene are requests that a later
 * frame call carries out, so the tests look both before and after it. Time is reached through
 * static calls, not through the Runtime object.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

// Writes every hook it receives into a shared journal, tagged with its object's name.
struct Journal : Behaviour {
    explicit Journal(std::vector<std::string>* journal) : lines(journal) {}
    // Not owned. Instantiating copies the pointer, so a clone writes to the same journal as its
    // template, and entries of several objects show their order.
    std::vector<std::string>* lines;
    void note(const char* hook) { lines->push_back(object().name + "." + hook); }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

struct Spawner : Behaviour {
    Ref<SceneObject> prefab;
    Ref<SceneObject> spawned;
    std::vector<std::string>* lines = nullptr;
    void update() override {
        // One clone is enough: the reference stays set while the clone lives, so later updates
        // stop here and the second frame shows the clone's hooks alone.
        if (spawned) return;
        spawned = instantiate(*prefab);
        lines->push_back("instantiated");
    }
};

}  // namespace

TEST(Lifecycle, HooksRunInFrameOrder) {
    Runtime runtime;
    std::vector<std::string> lines;
    // The Journal on the template itself stays silent; otherwise the first comparison would find a
    // second clone.awake.
    SceneObject& prefab = runtime.createTemplate("clone");
    prefab.add<Journal>(&lines);
    SceneObject& spawnerObject = runtime.createObject("spawner");
    Spawner& spawner = spawnerObject.add<Spawner>();
    spawner.prefab = prefab;
    spawner.lines = &lines;

    runtime.frame(frameSeconds);
    // Awake and onEnable run inside instantiate; start waits for the next frame, before the first update.
    EXPECT_EQ(lines, (std::vector<std::string>{"clone.awake", "clone.onEnable", "instantiated"}));
    lines.clear();
    runtime.frame(frameSeconds);
    EXPECT_EQ(lines, (std::vector<std::string>{"clone.start", "clone.update"}));
    ASSERT_TRUE(spawner.spawned);
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    Runtime runtime;
    std::vector<std::string> lines;
    SceneObject& parent = runtime.createObject("parent");
    SceneObject& child = runtime.createObject("child", &parent);
    child.add<Journal>(&lines);
    // The plain references must not be used once the frame has destroyed the objects. A Ref turns
    // false instead, so only these are asked afterwards.
    const Ref<SceneObject> parentRef = parent;
    const Ref<SceneObject> childRef = child;
    runtime.frame(frameSeconds);
    lines.clear();

    runtime.destroy(parent);
    runtime.destroy(parent);  // twice is harmless
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_TRUE(child.destroying());
    runtime.frame(frameSeconds);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    // An object marked for destruction still gets its update in that frame; onDisable and
    // onDestroy follow, once each although destroy was called twice.
    EXPECT_EQ(lines, (std::vector<std::string>{"child.update", "child.onDisable", "child.onDestroy"}));
}

TEST(Lifecycle, DelayedDestructionCountsGameTime) {
    Runtime runtime;
    SceneObject& o = runtime.createObject("o");
    const Ref<SceneObject> ref = o;
    runtime.destroy(o, 0.5f);
    // At 1/60 second a frame, 29 frames make about 0.483 seconds, short of the 0.5 asked for; the
    // 30th reaches it.
    for (int i = 0; i < 29; ++i) runtime.frame(frameSeconds);
    EXPECT_TRUE(ref);
    runtime.frame(frameSeconds);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ActivationCallsEnableAndDisable) {
    Runtime runtime;
    std::vector<std::string> lines;
    SceneObject& panel = runtime.createObject("panel");
    SceneObject& label = runtime.createObject("label", &panel);
    // Switched off before the Journal is added, since adding it to an active object would run
    // awake at once. The label's own flag is never touched: an inactive parent is enough to hold
    // it back.
    panel.setActive(false);
    label.add<Journal>(&lines);
    EXPECT_TRUE(lines.empty()) << "awake waits until the object is first active";
    EXPECT_EQ(runtime.find("label"), nullptr) << "find sees active objects only";

    panel.setActive(true);
    EXPECT_EQ(runtime.find("label"), &label);
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"label.awake", "label.onEnable", "label.onDisable", "label.onEnable"}));
}

TEST(Lifecycle, SceneLoadHappensAfterTheFrameAndKeepsPersistentObjects) {
    Runtime runtime;
    std::vector<std::string> lines;
    runtime.registerScene("A", [&] {
        runtime.createObject("a").add<Journal>(&lines);
        SceneObject& keeper = runtime.createObject("keeper");
        runtime.dontDestroyOnLoad(keeper);
    });
    runtime.registerScene("B", [&] { runtime.createObject("b").add<Journal>(&lines); });
    runtime.startScene("A");
    EXPECT_EQ(lines, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    runtime.frame(frameSeconds);
    lines.clear();

    runtime.loadScene("B");
    EXPECT_EQ(runtime.sceneName(), "A");
    runtime.frame(frameSeconds);
    EXPECT_EQ(runtime.sceneName(), "B");
    // The old scene gets its last update and is taken down before the new one is built. There is
    // no b.start yet, as that waits for the next frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"a.update", "a.onDisable", "a.onDestroy", "b.awake", "b.onEnable"}));
    EXPECT_NE(runtime.find("keeper"), nullptr);
    EXPECT_EQ(runtime.find("a"), nullptr);

    runtime.loadScene("Nowhere");
    EXPECT_TRUE(runtime.log().contains("no such scene"));
    EXPECT_FALSE(runtime.sceneLoadPending());
}

TEST(Lifecycle, InstantiatePointsInnerReferencesAtTheCopies) {
    struct Holder : Behaviour {
        Ref<SceneObject> own;      // a child of the template
        Ref<SceneObject> outside;  // an object outside the template
        Ref<Holder> self;
    };
    Runtime runtime;
    SceneObject& outside = runtime.createObject("outside");
    SceneObject& prefab = runtime.createTemplate("prefab");
    SceneObject& part = runtime.createObject("part", &prefab);
    Holder& holder = prefab.add<Holder>();
    holder.own = part;
    holder.outside = outside;
    holder.self = holder;

    // References into the template's own tree, to objects or to behaviours, must lead to the
    // matching parts of the copy. Otherwise a copy would act on its template. References to
    // anything outside stay as they are.
    SceneObject& copy = runtime.instantiate(prefab, Vec3{1, 2, 0});
    Holder* copied = copy.get<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->own.get(), copy.child("part"));
    EXPECT_EQ(copied->outside.get(), &outside);
    EXPECT_EQ(copied->self.get(), copied);
    EXPECT_EQ(copy.transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_EQ(runtime.find("prefab"), &copy) << "templates themselves are never found";
}

TEST(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Behaviour {
        int updates = 0;
        void update() override { ++updates; }
    };
    Runtime runtime;
    runtime.createObject("bad").add<Thrower>();
    Counter& counter = runtime.createObject("good").add<Counter>();
    runtime.frame(frameSeconds);
    runtime.frame(frameSeconds);
    EXPECT_EQ(counter.updates, 2);
    EXPECT_TRUE(runtime.log().contains("exception in update of \"bad\": boom"));
}

TEST(Clock, TimeScaleAndFrameCap) {
    Runtime runtime;
    runtime.frame(1.0);  // a stall: capped at a third of a second
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Runtime::maxFrameSeconds);
    Time::setTimeScale(0.5f);
    runtime.frame(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 2u);
    // Game time adds up scaled seconds: the capped first frame at scale 1, then 0.1 seconds at
    // scale 0.5, which is 0.05.
    EXPECT_NEAR(Time::time(), Runtime::maxFrameSeconds + 0.05f, 1e-6);
}

// A scene left frozen does not start the next one frozen; a scene that freezes as it is built stays frozen.
TEST(Clock, EverySceneStartsAtTimeScaleOne) {
    struct Freezer : Behaviour {
        // Runs while the scene is being built, so the scale has to go back to 1 before the
        // building starts; a reset afterwards would undo this freeze.
        void onEnable() override { Time::setTimeScale(0); }
    };
    Runtime runtime;
    runtime.registerScene("Frozen", [&] { runtime.createObject("freezer").add<Freezer>(); });
    runtime.registerScene("Plain", [] {});
    runtime.startScene("Frozen");
    EXPECT_EQ(Time::timeScale(), 0);
    for (const char* next : {"Plain", "Frozen"}) {
        runtime.loadScene(next);
        runtime.frame(frameSeconds);
        EXPECT_EQ(Time::timeScale(), std::string(next) == "Plain" ? 1 : 0) << next;
    }
    Time::setTimeScale(0.5f);
    runtime.startScene("Plain");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(Lifecycle, InputInTheFirstFrameOfASceneFindsItStarted) {
    struct Panel : Behaviour {
        bool started = false;
        void start() override { started = true; }
    };
    Runtime runtime;
    runtime.registerScene("Menu", [&] { runtime.createObject("panel").add<Panel>(); });
    runtime.startScene("Menu");
    Panel* panel = runtime.findObjectOfType<Panel>();
    ASSERT_NE(panel, nullptr);
    bool startedWhenTapped = false;
    // Posted calls run inside the next frame, after the waiting start hooks. The popup made by the
    // second call needs another round of starts after the posted calls.
    runtime.post([&] { startedWhenTapped = panel->started; });
    Panel* madeByTap = nullptr;
    runtime.post([&] { madeByTap = &runtime.createObject("popup").add<Panel>(); });
    runtime.frame(frameSeconds);
    EXPECT_TRUE(startedWhenTapped);
    EXPECT_TRUE(madeByTap->started) << "what a tap makes starts in the same frame, before its first update";
}

// A pause holds the game at scale 0 whatever the scale was, real-time tweens included; a change asked for
// meanwhile does not start the game, and the end of the pause puts back the latest scale asked for.
TEST(Clock, APauseHoldsTheGameAndPutsTheScaleBack) {
    struct Case { const char* what; float before; std::optional<float> askedWhilePaused; float after; };
    for (const Case c : {Case{"running", 1, std::nullopt, 1}, Case{"frozen", 0, std::nullopt, 0},
                         Case{"slowed", 0.5f, std::nullopt, 0.5f}, Case{"a freeze ends meanwhile", 0, 1.0f, 1}}) {
        SCOPED_TRACE(c.what);
        // A new Runtime begins with the clock at zero, though the case before has already moved
        // the static Time on; the check for time 0 relies on this.
        Runtime runtime;
        SceneObject& popper = runtime.createObject("popper");
        // Growing from 1 to 2 in half a second, the tween would stand near 1.33 after the ten
        // paused frames if it ran on through them.
        runtime.tweens().scaleTo(popper, {2, 2, 2}, 0.5f, {.curve = Ease::Linear, .realTime = true, .delay = 0, .onComplete = {}});
        Time::setTimeScale(c.before);
        Time::pause();
        // If this call saved the scale again, it would save the 0 of the pause, and resume would
        // leave the running case frozen.
        Time::pause();   // a second pause changes nothing
        if (c.askedWhilePaused) Time::setTimeScale(*c.askedWhilePaused);
        for (int i = 0; i < 10; ++i) runtime.frame(frameSeconds);
        EXPECT_TRUE(Time::paused());
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(Time::time(), 0);
        EXPECT_EQ(popper.transform().localScale, (Vec3{1, 1, 1})) << "real-time tweens stand too";
        Time::resume();
        EXPECT_EQ(Time::timeScale(), c.after);
        runtime.frame(frameSeconds);
        // Holds in the frozen case too: a real-time tween ignores scale 0 and is stopped only by a
        // pause.
        EXPECT_GT(popper.transform().localScale.x, 1);
    }
}

// A pause belongs to its scene: the next scene starts running.
TEST(Clock, ASceneLoadEndsAPause) {
    Runtime runtime;
    runtime.registerScene("Menu", [] {});
    Time::pause();
    runtime.loadScene("Menu");
    // The load is carried out even though the game is paused when the frame begins.
    runtime.frame(frameSeconds);
    EXPECT_FALSE(Time::paused());
    EXPECT_EQ(Time::timeScale(), 1);
}

// The application's trips to the background reach the behaviours that are active, and only those.
TEST(Lifecycle, ApplicationPauseReachesActiveBehaviours) {
    struct Listener : Behaviour {
        std::vector<bool> heard;
        void onApplicationPause(bool paused) override { heard.push_back(paused); }
    };
    Runtime runtime;
    auto& awake = runtime.createObject("awake").add<Listener>();
    SceneObject& hidden = runtime.createObject("hidden");
    auto& asleep = hidden.add<Listener>();
    // This listener was active when it was added, so what counts is whether it is active when the
    // call comes.
    hidden.setActive(false);
    runtime.frame(frameSeconds);
    runtime.applicationPause(true);
    runtime.applicationPause(false);
    EXPECT_EQ(awake.heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep.heard.empty());
}
