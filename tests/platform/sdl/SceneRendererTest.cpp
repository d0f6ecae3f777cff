#include "platform/sdl/SceneRenderer.h"

#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/DesktopShell.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include "support/Picture.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using namespace testscene;

namespace {
// Expected wherever nothing is drawn, and also what a translucent colour is mixed with when the
// spots' expected values are worked out.
const Rgba background{13, 13, 26};
const Rgba red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};

// A headless shell on a runtime, and screenshots of it read back.
struct Drawn {
    // Declared before the shell, which is constructed with it: members are made in this order and
    // destroyed in reverse, so the runtime outlives the shell.
    Runtime runtime;
    sdl::DesktopShell shell;
    // A failed open is recorded with its error but does not stop the test, because a constructor
    // cannot use the ASSERT macros, which return.
    explicit Drawn(sdl::ShellConfig config = {.headless = true}) : shell(runtime, config) {
        std::string error;
        EXPECT_TRUE(shell.open(error)) << error;
    }
    // Reads the picture back from the saved file, so writing the file is tested too. A failed save
    // is only recorded here; callers meet an unusable picture at their own `ASSERT_TRUE(picture)`
    // or in expectSpots.
    Picture shot(const std::filesystem::path& path) {
        std::string error;
        EXPECT_TRUE(shell.saveScreenshot(path.string(), error)) << error;
        return Picture(path.string());
    }
};

// One pixel to look at, counted from the picture's top left corner, with the text that names it
// when it fails.
struct Spot {
    const char* what;
    int x, y;
    Rgba expected;
};

// Allows a difference of 12, which leaves room for rounding in blending and scaling. The ASSERT on
// the picture leaves only this function; the calling test carries on after it.
void expectSpots(const Picture& picture, std::initializer_list<Spot> spots) {
    ASSERT_TRUE(picture);
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_PRED3(near, picture.at(s.x, s.y), s.expected, 12) << "at " << s.x << "," << s.y << " is "
                                                                 << picture.at(s.x, s.y);
    }
}

// Used by the test of spots and by the one comparing bytes, so moving anything here means
// reworking the first one's pixels. A sprite at (-6, 3) has its centre at x = 640 - 6 * 72 = 208
// and y = 360 - 3 * 72 = 144.
void buildWorld(Runtime& runtime) {
    camera(runtime);
    sprite(runtime, "red", solidSvg("#ff0000"), {-6, 3});
    // Made before the red one it overlaps, so only its sorting order of 1 can put it on top. Pixel
    // 406 is world x -3.25, inside both; pixel 442 is -2.75, inside the red one alone.
    sprite(runtime, "greenOnTop", solidSvg("#00ff00"), {-3.5f, 3}, {1, 1}, 1);
    sprite(runtime, "redBelow", solidSvg("#ff0000"), {-3, 3});
    // This and the yellow one share the default order and overlap from world x 0 to 0.5. Pixel 658
    // is x 0.25, where creation order decides.
    sprite(runtime, "blueFirst", solidSvg("#0000ff"), {0, 3});
    sprite(runtime, "yellowLater", solidSvg("#ffff00"), {0.5f, 3});
    // The two-tone picture is blue on the left and red on the right as made, so red at pixel 856,
    // left of the centre at 892, proves the mirroring.
    sprite(runtime, "mirrored", twoToneSvg(), {3.5f, 3}, {2, 1}).object().transform().localScale = {-1, 1, 1};
    sprite(runtime, "flipped", twoToneSvg(), {3.5f, 1.5f}, {2, 1}).flipX = true;
    // Mirrored by both means at once, which must give back the picture as made, blue on the left.
    // If either one were ignored or overrode the other, red would show there.
    auto& twice = sprite(runtime, "flippedTwice", twoToneSvg(), {3.5f, 0}, {2, 1});
    twice.flipX = true;
    twice.object().transform().localScale = {-1, 1, 1};
    // Two units wide and turned upright about (1108, 180), it reaches from y 108 to 252. The spots
    // at 130 and 194 lie in its upper and lower halves.
    sprite(runtime, "turned", twoToneSvg(), {6.5f, 2.5f}, {2, 1}).object().transform().localRotation = 90;
    sprite(runtime, "tinted", solidSvg("#ffffff"), {-6, 0}).color = {0, 0, 1, 1};
    // Half red over the background gives 255 / 2 + 13 / 2 = 134 for red, 13 / 2 = 6 for green and
    // 26 / 2 = 13 for blue.
    sprite(runtime, "halfRed", solidSvg("#ff0000"), {-4, 0}).color = {1, 1, 1, 0.5f};
    // One unit stretched to two covers x 496 to 640 about the centre at 568. The spot at 510 is
    // inside only because of the stretch, and the one at 482 is outside.
    sprite(runtime, "wide", solidSvg("#00ff00"), {-1, 1}).object().transform().localScale = {2, 1, 1};
    sprite(runtime, "hidden", solidSvg("#ffffff"), {-1, -1}).enabled = false;
    // With no speed and no steady emission, the 30 dots of the burst stay piled on one point,
    // pixel (1072, 360), so the test need not know where chance would send them. A dot starts 36
    // pixels wide, so 40 pixels to the side is clear of it.
    SceneObject& sparks = runtime.createObject("sparks");
    sparks.transform().localPosition = {6, 0, 0};
    auto& effect = sparks.add<ParticleEffect>();
    effect.startColor = {0, 1, 0, 1};
    effect.burst = 30;
    effect.emissionRate = 0;
    effect.speed = 0;
    effect.startSize = 0.5f;
}
}  // namespace

// World sprites land where the camera puts them, in sorting order then creation order, mirrored, turned and
// tinted as their objects say.
TEST(SceneRendering, WorldSpritesAndParticles) {
    Drawn drawn;
    buildWorld(drawn.runtime);
    // The scene needs a step before the shot so that the burst has been let out.
    ASSERT_TRUE(drawn.shell.step(sdl::DesktopShell::frameSeconds60));
    const Picture picture = drawn.shot(outputDir() / "world.png");
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 720);
    expectSpots(picture, {
        {"a sprite at its position", 208, 144, red},
        {"nothing where nothing is", 640, 360, background},
        {"just outside a sprite's edge", 208 + 40, 144, background},
        {"a higher sorting order on top of a later sprite", 406, 144, green},
        {"the later sprite where they do not overlap", 442, 144, red},
        {"equal orders: the later sprite on top", 658, 144, yellow},
        {"negative scale mirrors: red on the left", 856, 144, red},
        {"negative scale mirrors: blue on the right", 928, 144, blue},
        {"flipX mirrors", 856, 252, red},
        {"flipX and negative scale cancel out", 856, 360, blue},
        {"turned a quarter anticlockwise: the right end points up", 1108, 144 - 14, red},
        {"turned a quarter anticlockwise: the left end points down", 1108, 216 - 22, blue},
        {"colour tints the picture", 208, 360, blue},
        {"alpha blends with what is behind", 352, 360, Rgba{134, 6, 13}},
        {"scale stretches", 640 - 130, 288, green},
        {"scale stretches no further", 640 - 72 - 72 - 14, 288, background},
        {"a disabled renderer draws nothing", 568, 432, background},
    });
    EXPECT_GT(picture.at(1072, 360).g, 180) << "the burst of green dots at the effect";
    EXPECT_LT(picture.at(1072, 360).r, 40);
    // Compared exactly, without tolerance, with a pixel already checked to be background, so even
    // a faint trace of a dot would show.
    EXPECT_EQ(picture.at(1072 + 40, 360), picture.at(640, 360)) << "dots stay small around the effect";
}

// The canvas is 1920 by 1080 units on 1280 by 720 pixels. An element centred at (150, 150) is
// therefore at pixel x = 150 * 2 / 3 = 100 and y = 720 - 100 = 620.
TEST(SceneRendering, CanvasElements) {
    Drawn drawn;
    Runtime& runtime = drawn.runtime;
    camera(runtime);
    SceneObject& root = canvas(runtime);
    auto image = [&](const char* name, Vec2 at, Vec2 size, Color color) -> ui::Image& {
        auto& i = element(runtime, name, root, at, size).add<ui::Image>();
        i.color = color;
        return i;
    };
    image("plain", {150, 150}, {200, 100}, {1, 1, 0, 1});
    // Covers pixels 200 to 467 across, so half full it ends at 333, between the spots at 233 and
    // 433.
    auto& bar = image("bar", {500, 150}, {400, 60}, {0, 1, 1, 1});
    bar.type = ui::Image::Type::Filled;
    bar.setFillAmount(0.5f);
    // Reaches from pixel y 553 down to 687 with its middle at 620; the spot at 653 is in the
    // filled lower half and 587 in the empty upper one.
    auto& column = image("column", {800, 150}, {60, 200}, {1, 0.5f, 0, 1});
    column.type = ui::Image::Type::Filled;
    column.fillMethod = ui::Image::FillMethod::Vertical;
    column.setFillAmount(0.5f);
    // Centred on pixel (733, 587). The three spots lie in different quarters around it, which pins
    // down both where the fill starts, at the top, and that it runs clockwise.
    auto& cooldown = image("cooldown", {1100, 200}, {200, 200}, Color::white());
    cooldown.type = ui::Image::Type::Filled;
    cooldown.fillMethod = ui::Image::FillMethod::Radial360;
    cooldown.setFillAmount(0.25f);
    // White as the tint leaves the sprite's own green unchanged.
    image("picture", {1400, 150}, {100, 100}, Color::white()).sprite = Sprite::make("green", solidSvg("#00ff00"), {100, 100});
    image("hidden", {150, 900}, {100, 100}, Color::white()).enabled = false;
    SceneObject& buttonObject = element(runtime, "button", root, {1700, 150}, {200, 120});
    buttonObject.add<ui::Image>();
    auto& button = buttonObject.add<ui::Button>();
    SceneObject& disabledObject = element(runtime, "disabled", root, {1700, 400}, {200, 120});
    disabledObject.add<ui::Image>();
    disabledObject.add<ui::Button>().interactable = false;
    // The track runs from pixel 200 to 467, so a value of 0.25 puts the knob at 200 + 267 / 4 =
    // 267, with the fill at 213 and the empty track at 420 on either side.
    auto& slider = element(runtime, "slider", root, {500, 450}, {400, 40}).add<ui::Slider>();
    slider.setValue(0.25f);
    auto& label = element(runtime, "label", root, {1100, 450}, {700, 120}).add<ui::Text>();
    label.text = "Lanestrike 42";
    label.fontSize = 60;
    ASSERT_TRUE(drawn.shell.step(sdl::DesktopShell::frameSeconds60));

    const auto dir = outputDir();
    const Picture picture = drawn.shot(dir / "canvas.png");
    expectSpots(picture, {
        {"a plain image is a rectangle of its colour", 100, 620, yellow},
        {"no further than its rectangle", 100, 567, background},
        {"a bar at half shows its left half", 233, 620, Rgba{0, 255, 255}},
        {"and not its right half", 433, 620, background},
        {"a vertical bar at half shows its bottom half", 533, 653, Rgba{255, 128, 0}},
        {"and not its top half", 533, 587, background},
        {"a radial quarter covers the top right", 767, 553, Rgba{255, 255, 255}},
        {"but not the top left", 700, 553, background},
        {"nor the bottom right", 767, 620, background},
        {"an image shows its sprite", 933, 620, green},
        {"a disabled image draws nothing", 100, 120, background},
        {"a button in its normal colour", 1133, 620, Rgba{255, 255, 255}},
        {"a button that cannot be pressed is greyed", 1133, 453, Rgba{82, 82, 87}},
        {"a slider fills up to its value", 213, 420, Rgba{255, 199, 51}},
        {"and shows its empty track beyond", 420, 420, Rgba{19, 19, 34}},
        {"with the knob at the value", 267, 420, Rgba{255, 255, 255}},
    });
    // The rectangle is the label's own box in pixels: 700 by 120 units about (1100, 450) make 467
    // by 80 from (500, 380). Counting pixels instead of checking spots keeps the test free of the
    // exact shapes of letters.
    const int white = picture.count(500, 380, 467, 80, [](Rgba c) { return c.r > 220 && c.g > 220 && c.b > 220; });
    // Below 6 in each channel is darker than the background's 13, 13, 26, so bare background
    // cannot be counted as outline.
    const int rim = picture.count(500, 380, 467, 80, [](Rgba c) { return c.r < 6 && c.g < 6 && c.b < 6; });
    EXPECT_GT(white, 800) << "the label's letters";
    EXPECT_GT(rim, 400) << "the dark outline around them";

    // No step comes between the press and the shot, so the pressed colour, three quarters of white
    // (191), has to show at once.
    button.press();
    const Picture pressed = drawn.shot(dir / "pressed.png");
    expectSpots(pressed, {{"a button just pressed looks pressed", 1133, 620, Rgba{191, 191, 191}}});
    // Eight frames of a sixtieth are 0.133 seconds, just past the tenth of a second for which the
    // button looks pressed.
    for (int i = 0; i < 8; ++i) drawn.shell.step(sdl::DesktopShell::frameSeconds60);
    const Picture later = drawn.shot(dir / "later.png");
    expectSpots(later, {{"and normal again a tenth of a second later", 1133, 620, Rgba{255, 255, 255}}});
}

// A picture that cannot be rasterised shows the checker stand-in and is reported once, by name.
TEST(SceneRendering, BrokenPictureShowsStandInAndIsReportedOnce) {
    Drawn drawn;
    camera(drawn.runtime);
    // One source is malformed and the other empty, so both ways of having no usable picture are
    // covered. At two units square each fills 144 by 144 pixels, with left edges at 568 and 856.
    sprite(drawn.runtime, "hero/broken", "<svg this is not", {0, 0}, {2, 2});
    sprite(drawn.runtime, "hero/empty", "", {4, 0}, {2, 2});
    drawn.shell.step(sdl::DesktopShell::frameSeconds60);
    const auto dir = outputDir();
    // The frame is drawn twice on purpose: a report made at each draw would be counted twice in
    // the log below.
    drawn.shot(dir / "first.png");
    const Picture picture = drawn.shot(dir / "second.png");
    ASSERT_TRUE(picture);
    for (const int left : {640 - 72, 640 + 288 - 72}) {
        const int magenta = picture.count(left, 288, 144, 144, [](Rgba c) { return near(c, Rgba{255, 0, 255}, 2); });
        const int black = picture.count(left, 288, 144, 144, [](Rgba c) { return near(c, Rgba{0, 0, 0}, 2); });
        // A checker gives each colour about half of the square; asking for a third leaves room for
        // blended edges.
        EXPECT_GT(magenta, 144 * 144 / 3);
        EXPECT_GT(black, 144 * 144 / 3);
    }
    EXPECT_EQ(drawn.runtime.log().count("\"hero/broken\""), 1);
    EXPECT_EQ(drawn.runtime.log().count("\"hero/empty\""), 1);
}

// Screenshots are a function of the state: the same frame twice, or the same scene built again, gives the
// same bytes, particles and labels included.
TEST(SceneRendering, SameStateSameBytes) {
    const auto dir = outputDir();
    auto build = [](Runtime& runtime) {
        buildWorld(runtime);
        SceneObject& root = canvas(runtime);
        auto& label = element(runtime, "label", root, {960, 540}, {800, 200}).add<ui::Text>();
        label.text = "Stage 3 cleared";
    };
    std::string first, again;
    {
        // The block ends this runtime and shell before the second scene is built, so the two never
        // exist side by side.
        Drawn drawn;
        build(drawn.runtime);
        for (int i = 0; i < 5; ++i) drawn.shell.step(sdl::DesktopShell::frameSeconds60);
        drawn.shot(dir / "a.png");
        drawn.shot(dir / "b.png");
        first = fileBytes(dir / "a.png");
        again = fileBytes(dir / "b.png");
    }
    // Two empty strings would compare equal and let the checks below pass without any picture.
    ASSERT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both files, as
    // EXPECT_EQ would.
    EXPECT_TRUE(first == again) << "the same frame drawn twice";
    Drawn rebuilt;
    build(rebuilt.runtime);
    // The same number of steps of the same fixed length as the first time; the particles depend on
    // the time passed, so another count could give other bytes.
    for (int i = 0; i < 5; ++i) rebuilt.shell.step(sdl::DesktopShell::frameSeconds60);
    rebuilt.shot(dir / "c.png");
    EXPECT_TRUE(first == fileBytes(dir / "c.png")) << "the same scene built again";
}

// A wider window shows more of the field at the same height, and the canvas grows in width only.
TEST(SceneRendering, WiderTargetsShowMoreWidth) {
    Drawn drawn({.width = 1600, .height = 720, .headless = true});
    camera(drawn.runtime);
    // At 1280 pixels wide the view ends 640 / 72 = 8.9 units from the centre, so a sprite at 10 is
    // visible only if the wider window shows more field.
    sprite(drawn.runtime, "farRight", solidSvg("#ff0000"), {10, 0});
    SceneObject& root = canvas(drawn.runtime);
    auto& corner = element(drawn.runtime, "corner", root, {0, 0}, {100, 100});
    // Anchored to the canvas's top right corner and centred on it, so a quarter of the square,
    // about 33 by 33 pixels, is in view. It would miss the corner pixel if the canvas kept its
    // width of 1920.
    corner.get<ui::UiRect>()->anchor = {1, 1};
    corner.add<ui::Image>().color = {1, 1, 0, 1};
    drawn.shell.step(sdl::DesktopShell::frameSeconds60);
    // The height stays 1080 and the width follows the window's shape: 1080 * 1600 / 720 = 2400.
    EXPECT_EQ(root.get<ui::Canvas>()->size, (Vec2{2400, 1080}));
    const Picture picture = drawn.shot(outputDir() / "wide.png");
    expectSpots(picture, {
        {"the field at 72 pixels a unit, centred", 800 + 720, 360, red},
        {"the top right corner of the canvas", 1595, 5, yellow},
    });
}

// Values no scene should hold (NaN and infinite positions, sizes and scales, absurd font sizes) draw
// nothing, and drawing goes on around them.
TEST(SceneRendering, BadLayoutValuesDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Drawn drawn;
    Runtime& runtime = drawn.runtime;
    camera(runtime);
    sprite(runtime, "lost", solidSvg("#ff0000"), {nan, 0});
    // Placed at the centre, where a sprite stretched without end would cover the pixel checked
    // below.
    sprite(runtime, "huge", solidSvg("#ff0000"), {0, 0}).object().transform().localScale = {inf, 1, 1};
    sprite(runtime, "flat", solidSvg("#ff0000"), {0, 0}).object().transform().localScale = {nan, nan, 1};
    SceneObject& sparks = runtime.createObject("sparks");
    sparks.transform().localPosition = {inf, 0, 0};
    sparks.add<ParticleEffect>().burst = 5;
    SceneObject& root = canvas(runtime);
    element(runtime, "nowhere", root, {nan, 100}, {100, 100}).add<ui::Image>().color = {1, 0, 0, 1};
    element(runtime, "endless", root, {100, 100}, {inf, 100}).add<ui::Image>().color = {1, 0, 0, 1};
    element(runtime, "slider", root, {100, 100}, {nan, 40}).add<ui::Slider>();
    // The negative size is finite, so a check for NaN and infinity alone would let it through.
    for (const float size : {nan, inf, -3.0f}) {
        auto& label = element(runtime, "label", root, {960, 540}, {800, 200}).add<ui::Text>();
        label.text = "x";
        label.fontSize = size;
    }
    // Made after the bad sprites, so it is missing from the picture if one of them stops the
    // drawing.
    sprite(runtime, "fine", solidSvg("#00ff00"), {-6, 3});
    drawn.shell.step(sdl::DesktopShell::frameSeconds60);
    const Picture picture = drawn.shot(outputDir() / "bad.png");
    expectSpots(picture, {{"what is fine is drawn", 208, 144, green}, {"the middle stays empty", 640, 360, background}});
    // The limit on red also catches the white letters and the slider's yellow fill and white knob,
    // while the green sprite and the background stay well under it.
    EXPECT_EQ(picture.count(0, 0, 1280, 720, [](Rgba c) { return c.r > 128; }), 0) << "nothing red anywhere";
}

// A label of megabytes (a damaged saved game's hero name, say) draws in a frame, cut to what a screen holds.
TEST(SceneRendering, AnEndlessLabelIsCutToWhatAFrameCanDraw) {
    Drawn drawn;
    Runtime& runtime = drawn.runtime;
    camera(runtime);
    SceneObject& root = canvas(runtime);
    // Each repeat is seven bytes, two of them one accented letter in UTF-8, so a cut made at a
    // byte count can fall inside a character.
    std::string endless;
    while (endless.size() < 10'000'000) endless += "na\xc3\xafve ";
    auto& label = element(runtime, "label", root, {960, 540}, {1800, 1000}).add<ui::Text>();
    label.text = endless;
    label.fontSize = 40;
    drawn.shell.step(sdl::DesktopShell::frameSeconds60);
    const Picture picture = drawn.shot(outputDir() / "endless.png");
    // Asks only that a fair amount of bright text appears, not where it was cut, so the limit can
    // change without touching this test.
    EXPECT_GT(picture.count(0, 0, 1280, 720, [](Rgba c) { return c.r > 128 && c.g > 128 && c.b > 128; }), 100)
        << "the text is drawn";
}

// A picture over the whole screen hides what is under it only when it is opaque and not faded.
TEST(SceneRendering, WhatAFullScreenPictureCovers) {
    for (const float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        Drawn drawn;
        camera(drawn.runtime);
        // Forty by twenty units is more than the view of about 17.8 by 10, so the world is blue at
        // every pixel.
        sprite(drawn.runtime, "world", solidSvg("#0000ff"), {0, 0}, {40, 20});
        SceneObject& ui = canvas(drawn.runtime);
        // Centred on pixel (200, 520) and 133 pixels wide, so the spot there has green beneath the
        // cover, while (1000, 200) has the blue world.
        SceneObject& under = element(drawn.runtime, "under", ui, {300, 300}, {200, 200});
        under.add<ui::Image>().sprite = Sprite::make("under", solidSvg("#00ff00"), {200, 200});
        SceneObject& cover = element(drawn.runtime, "cover", ui, {960, 540}, {1920, 1080});
        auto& image = cover.add<ui::Image>();
        image.sprite = Sprite::make("cover", solidSvg("#ff0000"), {1920, 1080});
        image.color = {1, 1, 1, alpha};
        // Advances the runtime directly instead of stepping the shell; the drawing checked is the
        // screenshot's own.
        drawn.runtime.frame(1.0 / 60);
        const Picture shot = drawn.shot(outputDir() / "covered.png");
        // The faded case is the telling one: if what lies below were skipped, half red would mix
        // with the background to about 134, 6, 13 instead of 128, 0, 127.
        if (alpha == 1)
            expectSpots(shot, {{"over the world", 1000, 200, red}, {"over an element", 200, 520, red}});
        else
            expectSpots(shot, {{"the world shows through", 1000, 200, Rgba{128, 0, 127}},
                               {"the element shows through", 200, 520, Rgba{128, 127, 0}}});
    }
}

// A live window lets go of the earlier scene's labels once the next scene starts, as it does of its pictures;
// a screenshot's drawing keeps them for a while, as ever.
TEST(SceneRendering, ANewSceneInALiveWindowLetsGoOfTheEarlierScenesLabels) {
    sdl::SdlLibraries libraries;
    sdl::Fonts fonts;
    std::string error;
    ASSERT_TRUE(libraries.start(false, error)) << error;
    ASSERT_TRUE(fonts.open(error)) << error;
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "screenshots");
        Runtime runtime;
        const auto labelled = [&runtime](std::string words) {
            return [&runtime, words] {
                camera(runtime);
                element(runtime, "label", canvas(runtime), {960, 540}, {800, 120}).add<ui::Text>().text = words;
            };
        };
        runtime.registerScene("win", labelled("Victory"));
        runtime.registerScene("map", labelled("Planet 2"));
        sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        sdl::SceneRenderer painter(*renderer, fonts);
        painter.setLiveDrawing(live);
        // A scene asked for is built at the end of a frame, and drawn in the next.
        const auto show = [&](const char* scene) {
            runtime.loadScene(scene);
            for (int i = 0; i < 2; ++i) runtime.frame(1.0 / 60, [&] { painter.render(runtime); });
        };
        show("win");
        EXPECT_EQ(painter.cachedTextures(), 1u);
        show("map");
        EXPECT_EQ(painter.cachedTextures(), live ? 1u : 2u);
    }
}
