/*
 * Checks the small value helpers: numbers as text, random ranges, scripted draws, and positions of
 * nested transforms. Formatting and the seeded source are called directly, while the scripted
 * source is handed to a Runtime and then drawn from through the static Random::range.
 */
#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Format, NumbersAsTheGameShowsThem) {
    struct Case { float value; const char* text; };
    // Seven significant digits are shown: 1234567 just fits, while 12345678 has eight and turns
    // into a rounded exponent form.
    for (const Case c : {Case{1.0f / 3.0f * 100.0f, "33.33334"}, Case{300, "300"}, Case{99.9f, "99.9"},
                         Case{0.5f, "0.5"}, Case{-2.25f, "-2.25"}, Case{0, "0"}, Case{1234567, "1234567"},
                         Case{12345678, "1.234568E+07"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatReal(c.value), c.text);
    }
    EXPECT_EQ(formatInt(-42), "-42");
}

TEST(Format, DecimalsInMessagesDropTrailingZeros) {
    struct Case { double value; const char* text; };
    // Six decimals are kept, so 1/60 rounds to 0.016667, and large values do not switch to an
    // exponent.
    for (const Case c : {Case{600, "600"}, Case{0.25, "0.25"}, Case{1.0 / 60, "0.016667"}, Case{0, "0"},
                         Case{-1.5, "-1.5"}, Case{1e7, "10000000"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatDecimal(c.value), c.text);
    }
}

TEST(Random, RangesKeepTheirBounds) {
    SeededRandom random(7);
    std::set<int> ints;
    bool sawLow = false, sawHigh = false;
    // Each band of 0.001 at the ends is about 1/2300 of the range, so an even spread puts some
    // eight or nine of the 20000 draws into it.
    for (int i = 0; i < 20000; ++i) {
        ints.insert(random.rangeInt(0, 3));
        const float f = random.rangeFloat(4.0f, 6.3f);
        ASSERT_GE(f, 4.0f);
        ASSERT_LE(f, 6.3f);
        sawLow |= f < 4.001f;
        sawHigh |= f > 6.299f;
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2})) << "the upper integer bound never comes up";
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its bound back.
    EXPECT_EQ(random.rangeInt(5, 5), 5);
}

TEST(Random, ScriptedDrawsComeFirstAndStayInRange) {
    Runtime runtime;
    auto scripted = std::make_unique<ScriptedRandom>();
    scripted->pushInt(2);
    scripted->pushInt(99);
    scripted->pushFloat(1.0f);
    runtime.setRandom(std::move(scripted));
    EXPECT_EQ(Random::range(0, 3), 2);
    EXPECT_EQ(Random::range(0, 3), 2) << "clamped below the exclusive bound";
    EXPECT_EQ(Random::range(0.0f, 1.0f), 1.0f);
}

TEST(Transforms, ChildrenFollowTheirParent) {
    Runtime runtime;
    SceneObject& parent = runtime.createObject("parent");
    SceneObject& child = runtime.createObject("child", &parent);
    parent.transform().localPosition = {1, 1, 0};
    parent.transform().localScale = {2, 2, 1};
    child.transform().localPosition = {1, 0, 0};
    // x is 1 + 2 * 1 = 3: the parent's scale applies to the child's offset before the parent's
    // position is added.
    EXPECT_EQ(child.transform().position(), (Vec3{3, 1, 0}));
    child.transform().setPosition({0, 0, 0});
    // The inverse of the above: (0 - 1) / 2 = -0.5 on both axes.
    EXPECT_EQ(child.transform().localPosition, (Vec3{-0.5f, -0.5f, 0}));
    child.transform().setParent(nullptr);
    EXPECT_EQ(child.transform().position(), (Vec3{0, 0, 0})) << "world position stays";
}
