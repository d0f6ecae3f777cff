#include "platform/engine/Behaviour.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr double frameSeconds = 1.0 / 60.0;
}

// A slot freed by a destroyed object is handed to the next one; the old handle must not come to mean it.
TEST(ObjectRegistry, HandleToADestroyedObjectStaysDeadWhenItsSlotIsReused) {
    Runtime runtime;
    SceneObject& first = runtime.createObject("first");
    const ObjectHandle oldHandle = first.handle();
    const Ref<SceneObject> oldRef = first.ref();
    const Ref<BoxCollider> oldCollider = first.add<BoxCollider>();
    runtime.destroy(first);
    runtime.frame(frameSeconds);

    SceneObject& second = runtime.createObject("second");
    ASSERT_EQ(second.handle().index, oldHandle.index) << "the freed slot is reused";
    EXPECT_FALSE(runtime.isAlive(oldHandle));
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldCollider);
    EXPECT_TRUE(second.ref());
    EXPECT_EQ(runtime.find("second"), &second);
}

// Destroying many objects at once, some nested and some whose parent stays, leaves exactly the survivors.
TEST(ObjectRegistry, DestroyingAGroupKeepsEverySurvivorAndItsChildren) {
    Runtime runtime;
    SceneObject& keep = runtime.createObject("keep");
    std::vector<Ref<SceneObject>> kept;
    std::vector<Ref<SceneObject>> gone;
    for (int i = 0; i < 50; ++i) {
        SceneObject& child = runtime.createObject("child", &keep);
        (i % 2 == 0 ? gone : kept).push_back(child.ref());
        runtime.createObject("grandchild", &child);
    }
    for (const auto& g : gone) runtime.destroy(*g);
    runtime.frame(frameSeconds);

    for (const auto& g : gone) EXPECT_FALSE(g);
    ASSERT_EQ(keep.transform().children().size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_TRUE(kept[i]);
        EXPECT_EQ(keep.transform().children()[i], kept[i].get()) << "survivors keep their order";
        EXPECT_EQ(kept[i]->transform().children().size(), 1u);
    }
    EXPECT_EQ(runtime.objectCount(), 1 + 2 * kept.size());
}

// A trigger area switched off in a template stays off in its copies.
TEST(ObjectRegistry, CopiesKeepATriggerAreaSwitchedOff) {
    Runtime runtime;
    SceneObject& prefab = runtime.createTemplate("prefab");
    prefab.add<BoxCollider>().enabled = false;
    SceneObject& copy = runtime.instantiate(prefab);
    ASSERT_NE(copy.get<BoxCollider>(), nullptr);
    EXPECT_FALSE(copy.get<BoxCollider>()->enabled);
    runtime.frame(frameSeconds);
    EXPECT_EQ(runtime.physics().bodyCount(), 0);
}

// An object remembers what it was asked for: a component added after an empty answer is found, a base class
// finds the derived component, and a copy answers with its own components, never the original's.
TEST(ObjectRegistry, ComponentLookUpsFollowAdditionsAndCopies) {
    Runtime runtime;
    SceneObject& prefab = runtime.createTemplate("prefab");
    EXPECT_EQ(prefab.get<BoxCollider>(), nullptr);
    EXPECT_EQ(prefab.get<Collider>(), nullptr);
    BoxCollider& box = prefab.add<BoxCollider>();
    EXPECT_EQ(prefab.get<BoxCollider>(), &box);
    EXPECT_EQ(prefab.get<Collider>(), &box);
    EXPECT_EQ(prefab.get<CircleCollider>(), nullptr);

    SceneObject& copy = runtime.instantiate(prefab);
    ASSERT_NE(copy.get<BoxCollider>(), nullptr);
    EXPECT_NE(copy.get<BoxCollider>(), &box);
    EXPECT_EQ(copy.get<Collider>(), copy.get<BoxCollider>());
    EXPECT_EQ(&copy.get<BoxCollider>()->object(), &copy);
    CircleCollider& ring = copy.add<CircleCollider>();
    EXPECT_EQ(copy.get<CircleCollider>(), &ring);
    EXPECT_EQ(prefab.get<CircleCollider>(), nullptr);
}
