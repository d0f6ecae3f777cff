/*
 * Builds small canvases through UiKit and checks the result through UiLayout, which gives the
 * rectangles and delivers the presses. The tests cover the defaults the kit fills in, the minimum
 * area on which a control answers, and how a safe area shifts the layout. No window or drawing is
 * involved: positions are canvas units, with y growing upwards and the default canvas centred on
 * (960, 540).
 */
#include "platform/ui/UiKit.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {
// The svg is an empty element, since these tests use only the size that comes with it.
Sprite art(const char* name, Vec2 size) { return Sprite::make(name, "<svg/>", size); }

struct Target : Behaviour {
    // Must be set before Go runs, which uses it unchecked.
    std::vector<std::string>* heard = nullptr;
    void Go() { heard->push_back("go"); }
};
}  // namespace

// What a builder no longer writes: sizes from the art, pictures that let presses through, bold one-line
// captions, the scene's click before every button's operation, a dialog that keeps presses from behind it.
TEST(UiKitPieces, DefaultsAreChosenOnce) {
    Runtime runtime;
    std::vector<std::string> heard;
    // The kit's click and the target's Go write to the same list, so the list shows their order as
    // well as that both ran.
    const UiKit kit([&] { heard.push_back("click"); });
    SceneObject& canvas = kit.canvas("Canvas", 0);
    SceneObject& layer = kit.shade(canvas, "layer", {0, 0, 0, 0.5f});
    SceneObject& dialog = kit.dialog(layer, "Dialog", art("panel", {800, 460}));
    // No size was passed, so this one can only come from the panel art.
    EXPECT_EQ(dialog.get<UiRect>()->size, (Vec2{800, 460}));
    EXPECT_TRUE(UiLayout::takesPresses(dialog));

    Image& star = kit.picture(dialog, {.name = "Star", .at = {-200, 0}}, art("star", {96, 96}));
    EXPECT_EQ(UiLayout::rectOf(star.object()).size, (Vec2{96, 96}));
    EXPECT_FALSE(UiLayout::takesPresses(star.object()));
    Text& caption = kit.label(dialog, {.name = "Caption", .size = {300, 60}}, "Ready", 40);
    EXPECT_TRUE(caption.bold);
    EXPECT_FALSE(caption.wrap);
    EXPECT_TRUE(kit.message(dialog, {.name = "Message", .size = {600, 200}}, "Long words", 36).wrap);

    Target& target = runtime.createObject("Target").add<Target>();
    target.heard = &heard;
    kit.button(dialog, {.name = "Go", .at = {200, 0}}, art("round", {200, 200}), Ref<Target>(target), &Target::Go);
    EXPECT_EQ(UiLayout::clickByName(runtime, "Go"), UiLayout::ClickResult::Pressed);
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "go"}));
    // The star is centred 200 left of the middle, so this point is its centre. The press passes
    // through the picture, and the dialog below keeps it without running a button, hence false.
    EXPECT_FALSE(UiLayout::pressAt(runtime, {960 - 200, 540})) << "a press on the star lands on the dialog";

    Slider& bar = kit.bar(dialog, {.name = "Bar", .at = {0, -150}}, art("frame", {620, 64}), art("fill", {600, 44}));
    bar.setRange(0, 4);
    bar.setValue(1);
    // Value 1 in the range 0 to 4 fills (1 - 0) / (4 - 0) = 0.25 of the bar.
    EXPECT_FLOAT_EQ(bar.object().child("Fill")->get<Image>()->fillAmount(), 0.25f);
    EXPECT_FALSE(bar.interactable);
}

// A small picture still answers on the whole minimum target, and a slider on its whole height.
TEST(UiKitPieces, ControlsAnswerOnTheMinimumTarget) {
    Runtime runtime;
    const UiKit kit;
    SceneObject& canvas = kit.canvas("Canvas", 0);
    int closes = 0;
    kit.button(canvas, {.name = "Close"}, art("close", {110, 110}), [&] { ++closes; });
    const Vec2 centre{960, 540};
    // Half the target, measured from the centre. The presses land one unit inside this edge and
    // one unit outside it, so the two hits make closes 2 and the miss adds nothing.
    const float reach = UiLayout::minimumTarget / 2;
    EXPECT_TRUE(UiLayout::pressAt(runtime, centre + Vec2{reach - 1, 0}));
    EXPECT_TRUE(UiLayout::pressAt(runtime, centre + Vec2{0, -(reach - 1)}));
    EXPECT_FALSE(UiLayout::pressAt(runtime, centre + Vec2{reach + 1, 0}));
    EXPECT_EQ(closes, 2);

    SceneObject& track = kit.element(canvas, {.name = "Volume", .at = {0, 300}, .size = {470, 40}});
    track.add<Slider>();
    // The width of 470 is kept; only the height of 40 is raised to the minimum.
    EXPECT_EQ(UiLayout::hitRectOf(track).size, (Vec2{470, UiLayout::minimumTarget}));
}

// Insets move everything but what bleeds: the backgrounds and shades still reach the screen's edges.
TEST(UiKitPieces, TheSafeAreaInsetsTheLayoutButNotTheShades) {
    Runtime runtime;
    const UiKit kit;
    SceneObject& canvas = kit.canvas("Canvas", 0);
    auto& screen = *canvas.get<Canvas>();
    screen.size = {2340, 1080};
    screen.safeArea = {.left = 130, .top = 0, .right = 40, .bottom = 60};
    SceneObject& back = kit.button(canvas, {.name = "Back", .at = {100, -100}, .size = {150, 150},
                                            .anchor = anchor::topLeft}, {}).object();
    // Anchored top left inside the insets: x = 130 + 100 = 230 and y = 1080 - 0 - 100 = 980.
    EXPECT_EQ(UiLayout::rectOf(back).center, (Vec2{230, 980}));
    SceneObject& page = kit.stretched(canvas, "page");
    SceneObject& corner = kit.element(page, {.name = "Corner", .size = {10, 10}, .anchor = anchor::bottomRight});
    // The stretched page ends at the insets, so its bottom right corner is (2340 - 40, 60).
    // Centred on it, the element shows that children of the page follow the insets too.
    EXPECT_EQ(UiLayout::rectOf(corner).center, (Vec2{2300, 60}));
    const Rect shade = UiLayout::rectOf(kit.shade(page, "shade", {0, 0, 0, 0.6f}));
    // The shade's parent is the inset page, yet it is centred on the whole screen: 2340 / 2 = 1170
    // and 1080 / 2 = 540.
    EXPECT_EQ(shade.center, (Vec2{1170, 540}));
    EXPECT_EQ(shade.size, (Vec2{2340, 1080}));
}
