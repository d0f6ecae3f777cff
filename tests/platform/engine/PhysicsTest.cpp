/*
 * Steps a Runtime frame by frame and checks when overlapping box colliders tell the behaviours on
 * their objects about entering and leaving. Boxes are moved through their transform, an impulse or
 * a velocity. What the handlers hear is noted as text during the frame and compared once the frame
 * has returned, so the order of the notes counts as well as their content.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

// Notes what its object touches; the notes outlive the object.
struct Contacts : Behaviour {
    // Ownership is shared so that a test can copy the pointer and still read the notes after the
    // component has gone with its object.
    std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();
    // Bound to the vector that notes points to, so notes has to be declared first: members are
    // initialised in declaration order.
    std::vector<std::string>& seen = *notes;
    bool destroyOtherOnEnter = false;
    bool destroySelfOnEnter = false;
    Contacts() = default;
    // notes is missing from the initialiser list, so a copy gets a fresh, empty vector from the
    // default initialiser instead of sharing the original's. Both destroy flags likewise start as
    // false in a copy.
    Contacts(const Contacts& other) : Behaviour(other), seen(*notes) {}
    void onTriggerEnter(Collider& other) override {
        seen.push_back("enter " + other.object().name);
        if (destroyOtherOnEnter) destroy(other.object());
        if (destroySelfOnEnter) destroy(object());
    }
    void onTriggerExit(Collider& other) override { seen.push_back("exit " + other.object().name); }
};

// Two of these unit boxes overlap when their centres are less than 1 apart on both axes.
SceneObject& box(Runtime& runtime, const std::string& name, Vec3 at) {
    SceneObject& o = runtime.createObject(name);
    o.transform().localPosition = at;
    o.add<BoxCollider>().size = {1, 1};
    return o;
}

}  // namespace

TEST(Triggers, EnterAndExitForAnObjectMovedByItsTransform) {
    Runtime runtime;
    SceneObject& wall = box(runtime, "wall", {0, 0, 0});
    Contacts& wallContacts = wall.add<Contacts>();
    SceneObject& mover = box(runtime, "mover", {-3, 0, 0});
    Contacts& moverContacts = mover.add<Contacts>();

    runtime.frame(frameSeconds);
    EXPECT_TRUE(wallContacts.seen.empty());
    // The centres are now 0.2 apart, so the boxes overlap; at x = -3 and x = 3 a gap of 2 units
    // lies between them.
    mover.transform().localPosition = {0.2f, 0, 0};
    runtime.frame(frameSeconds);
    EXPECT_EQ(wallContacts.seen, (std::vector<std::string>{"enter mover"}));
    EXPECT_EQ(moverContacts.seen, (std::vector<std::string>{"enter wall"}));
    runtime.frame(frameSeconds);
    EXPECT_EQ(wallContacts.seen.size(), 1u) << "staying inside is no new entry";
    mover.transform().localPosition = {3, 0, 0};
    runtime.frame(frameSeconds);
    EXPECT_EQ(wallContacts.seen, (std::vector<std::string>{"enter mover", "exit mover"}));
}

TEST(Triggers, EnterForAnObjectMovedByImpulse) {
    Runtime runtime;
    SceneObject& target = box(runtime, "target", {2, 0, 0});
    Contacts& contacts = target.add<Contacts>();
    SceneObject& bullet = box(runtime, "bullet", {-2, 0, 0});
    Rigidbody& body = bullet.add<Rigidbody>();
    body.mass = 2;
    // The mass has to be set first, because the impulse becomes velocity at once: 20 / 2 = 10,
    // before any frame has run.
    body.addImpulse({20, 0});
    EXPECT_FLOAT_EQ(body.velocity.x, 10) << "v = impulse / mass";

    int frames = 0;
    // The bound ends the loop if no contact ever comes; 60 frames would carry the bullet 10 units,
    // far past the target.
    while (contacts.seen.empty() && frames < 60) {
        runtime.frame(frameSeconds);
        ++frames;
    }
    EXPECT_EQ(contacts.seen, (std::vector<std::string>{"enter bullet"}));
    // Gap of 3 units (edges at -1.5 and 1.5) at 10 units a second: about 18 frames.
    EXPECT_NEAR(frames, 18, 2);
    EXPECT_FLOAT_EQ(body.velocity.x, 10) << "velocity is kept";
}

TEST(Triggers, HandlersMayDestroyEitherObject) {
    for (const bool destroySelf : {false, true}) {
        SCOPED_TRACE(destroySelf ? "handler destroys its own object" : "handler destroys the other object");
        Runtime runtime;
        SceneObject& hero = box(runtime, "hero", {0, 0, 0});
        Contacts& heroContacts = hero.add<Contacts>();
        heroContacts.destroyOtherOnEnter = !destroySelf;
        heroContacts.destroySelfOnEnter = destroySelf;
        SceneObject& enemy = box(runtime, "enemy", {0.3f, 0, 0});
        const auto enemyNotes = enemy.add<Contacts>().notes;
        // A Ref turns false when its object is destroyed, which the plain references hero and
        // enemy cannot show.
        const Ref<SceneObject> heroRef = hero, enemyRef = enemy;

        runtime.frame(frameSeconds);
        // Both sides hear of the touch in the frame it happens, whoever is destroyed.
        EXPECT_EQ(*enemyNotes, (std::vector<std::string>{"enter hero"}));
        EXPECT_EQ(bool(heroRef), !destroySelf);
        EXPECT_EQ(bool(enemyRef), destroySelf);
        runtime.frame(frameSeconds);
        EXPECT_EQ(runtime.physics().bodyCount(), 1);
    }
}

TEST(Triggers, InactiveObjectsNeitherTouchNorHear) {
    Runtime runtime;
    // Both boxes stand on the same spot, so only b being inactive can keep them from touching.
    SceneObject& a = box(runtime, "a", {0, 0, 0});
    Contacts& contacts = a.add<Contacts>();
    SceneObject& b = box(runtime, "b", {0, 0, 0});
    b.setActive(false);
    runtime.frame(frameSeconds);
    EXPECT_TRUE(contacts.seen.empty());
    b.setActive(true);
    runtime.frame(frameSeconds);
    EXPECT_EQ(contacts.seen, (std::vector<std::string>{"enter b"}));
}

TEST(Triggers, PhysicsStopsAtTimeScaleZero) {
    Runtime runtime;
    SceneObject& bullet = box(runtime, "bullet", {0, 0, 0});
    bullet.add<Rigidbody>().velocity = {5, 0};
    Time::setTimeScale(0);
    for (int i = 0; i < 10; ++i) runtime.frame(frameSeconds);
    // With time running, ten frames at 5 units a second would have moved the bullet by about 0.83.
    EXPECT_EQ(bullet.transform().position().x, 0);
}
