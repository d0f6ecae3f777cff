/*
 * Checks the UI parts without the kit: the clamping of fill amounts and slider values, which
 * button receives a press, and how anchor, offset and scale make a rectangle. Elements are put
 * together by hand on a canvas, and UiLayout then computes the rectangles and finds the button
 * under a point.
 */
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {
// The anchor stays at its default, the parent's centre, so `at` is an offset from there unless the
// test sets another anchor.
SceneObject& element(Runtime& runtime, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
    SceneObject& o = runtime.createObject(name, parent);
    o.transform().localPosition = {at.x, at.y, 0};
    o.add<UiRect>().size = size;
    return o;
}
}  // namespace

TEST(UiValues, FillAndSliderClamp) {
    Image image;
    for (const auto& [in, out] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
        image.setFillAmount(in);
        EXPECT_EQ(image.fillAmount(), out);
    }
    Slider slider;
    slider.setRange(0, 100);
    float heard = -1;
    // The listener is given the clamped value: setting 150 reports 100.
    slider.addListener([&](float v) { heard = v; });
    slider.setValue(150);
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(heard, 100);
    slider.setValue(-3);
    EXPECT_EQ(slider.value(), 0);
    slider.setValue(80);
    slider.setMaxValue(50);
    EXPECT_EQ(slider.value(), 50) << "a smaller range pulls the value in";
}

// Under spans x 810 to 1110 and Over, created later and so on top, 910 to 1210. A press at x 1010
// is inside both and goes to Over; one at 840 is inside Under alone.
TEST(UiPresses, TheTopmostInteractableButtonTakesThePress) {
    Runtime runtime;
    SceneObject& canvas = runtime.createObject("Canvas");
    canvas.add<Canvas>();
    int back = 0, front = 0;
    SceneObject& under = element(runtime, "Under", &canvas, {0, 0}, {300, 300});
    under.add<Image>();
    under.add<Button>().addListener([&] { ++back; });
    SceneObject& over = element(runtime, "Over", &canvas, {100, 0}, {300, 300});
    over.add<Image>();
    Button& overButton = over.add<Button>();
    overButton.addListener([&] { ++front; });
    const Vec2 center{960, 540};

    EXPECT_TRUE(UiLayout::pressAt(runtime, center + Vec2{50, 0}));
    EXPECT_EQ(front, 1);
    EXPECT_TRUE(UiLayout::pressAt(runtime, center + Vec2{-120, 0})) << "only the lower button is there";
    EXPECT_EQ(back, 1);
    overButton.interactable = false;
    // The press does not fall through to Under; the final count of 2 for back would show it if it
    // did.
    EXPECT_FALSE(UiLayout::pressAt(runtime, center + Vec2{50, 0})) << "a disabled button on top blocks";
    EXPECT_EQ(UiLayout::clickByName(runtime, "Over"), UiLayout::ClickResult::NotInteractable);
    // Once inactive, Over is neither found by name nor in the way, so the same point now reaches
    // Under.
    over.setActive(false);
    EXPECT_EQ(UiLayout::clickByName(runtime, "Over"), UiLayout::ClickResult::NotFound);
    EXPECT_TRUE(UiLayout::pressAt(runtime, center + Vec2{50, 0}));
    EXPECT_EQ(back, 2);
}

TEST(UiLayoutRects, AnchorsAndScale) {
    Runtime runtime;
    SceneObject& canvas = runtime.createObject("Canvas");
    canvas.add<Canvas>().size = {2400, 1080};
    SceneObject& pad = element(runtime, "Pad", &canvas, {200, 200}, {100, 50});
    pad.get<UiRect>()->anchor = {0, 0};
    pad.transform().localScale = {2, 2, 1};
    const Rect r = UiLayout::rectOf(pad);
    EXPECT_EQ(r.center, (Vec2{200, 200}));
    // Scale acts on the size, 100 by 50 doubled to 200 by 100, while the centre stays at the
    // offset from the corner.
    EXPECT_EQ(r.size, (Vec2{200, 100}));
    SceneObject& right = element(runtime, "Right", &canvas, {-100, 0}, {10, 10});
    right.get<UiRect>()->anchor = {1, 0.5f};
    // The anchor is at (2400, 0.5 * 1080) = (2400, 540), and the offset of -100 gives x 2300.
    EXPECT_EQ(UiLayout::rectOf(right).center, (Vec2{2300, 540})) << "anchored to the right edge of a wide screen";
}
