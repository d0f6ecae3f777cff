/*
 * Measures real text with the opened fonts and checks when a label or a wrapped text fits its box,
 * and at what size it is drawn. Box widths are derived from the measured text instead of being
 * written as pixel counts.
 */
#include "platform/sdl/TextFit.h"

#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct OpenFonts {
    // Declared before the fonts so that it is destroyed after them.
    sdl::SdlLibraries libraries;
    sdl::Fonts fonts;
    OpenFonts() {
        std::string error;
        // A constructor cannot use the ASSERT macros, so a failed start is recorded and the test
        // runs on.
        EXPECT_TRUE(libraries.start(false, error)) << error;
        EXPECT_TRUE(fonts.open(error)) << error;
    }
};

ui::Text text(std::string s, bool wrap = false) {
    ui::Text t;
    t.text = std::move(s);
    t.bold = true;
    t.wrap = wrap;
    return t;
}
}  // namespace

// A label fits when it stays inside its box on one line; running text when its lines do; a label too long
// is drawn smaller, never wider than its box.
TEST(TextFitting, LabelsFitTheirBoxesOrAreDrawnSmaller) {
    OpenFonts open;
    const sdl::TextFit fit(open.fonts);
    const ui::Text balance = text("2147483647");
    const float width = fit.measure(balance.text, 40, true).x;
    EXPECT_GT(width, 100);
    EXPECT_TRUE(fit.fits(balance, 40, {width + 2, 60}));
    EXPECT_FALSE(fit.fits(balance, 40, {width * 0.8f, 60})) << "too narrow";
    EXPECT_FALSE(fit.fits(balance, 40, {width + 2, 30})) << "too low";
    const int smaller = fit.drawnSize(balance, 40, {width / 2, 60});
    EXPECT_LT(smaller, 40);
    // One pixel of slack is allowed over the half width.
    EXPECT_LE(fit.measure(balance.text, smaller, true).x, width / 2 + 1);
    EXPECT_EQ(fit.drawnSize(balance, 40, {width + 2, 60}), 40);

    const ui::Text hint = text("Pick another lane, strike first, and keep a bean for later.", true);
    const Vec2 line = fit.measure(hint.text, 40, true);
    // The same words with wrap off, so only the wrapping differs from the next check.
    EXPECT_FALSE(fit.fits(text(hint.text), 40, {line.x / 2, line.y * 3})) << "one line is too long";
    EXPECT_TRUE(fit.fits(hint, 40, {line.x / 2 + 40, line.y * 3})) << "wrapped onto two or three lines";
    // Just over half the width needs at least two lines, and one and a half line heights cannot
    // hold them.
    EXPECT_FALSE(fit.fits(hint, 40, {line.x / 2 + 40, line.y * 1.5f})) << "lines taller than the box";
    EXPECT_EQ(fit.drawnSize(hint, 40, {line.x / 2, 10}), 40) << "running text wraps instead of shrinking";
}
