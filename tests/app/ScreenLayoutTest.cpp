#include "support/LayoutRules.h"

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "battle/HudFade.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The shapes of phones and tablets the game is laid out for, 4:3 to 21:9.
constexpr std::array<std::pair<int, int>, 5> screenSizes{
    {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2560, 1080}}};
constexpr const char* longestNumber = "2147483647";

// The game as it ships, headless, on a screen of one size: every scene, the simulated ad network with its
// banner, the interface read back as a tester reads it.
struct Phone {
    std::unique_ptr<app::Game> game;
    std::unique_ptr<app::FrameLoop> loop;
    layout::Screen screen;

    Phone(int width, int height, engine::ui::Insets safeArea = {}) {
        app::GameSetup setup;
        setup.headless = true;
        setup.seed = 5;
        game = std::make_unique<app::Game>(std::move(setup));
        EXPECT_EQ(game->startError(), "");
        loop = std::make_unique<app::FrameLoop>(
            game->runtime(),
            engine::sdl::ShellConfig{.width = width, .height = height, .headless = true, .safeArea = safeArea});
        loop->setOverlay(engine::sdl::AdOverlay::hooks(game->ads()));
        std::string error;
        EXPECT_TRUE(loop->open(error)) << error;
        screen.safeArea = safeArea;
    }

    engine::Runtime& runtime() { return game->runtime(); }
    engine::SceneObject& find(std::string_view name) {
        engine::SceneObject* o = runtime().find(name);
        if (!o)
            for (engine::SceneObject* any : runtime().sceneObjects())
                if (any->name == name) o = any;
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    void show(std::string_view name, bool shown = true) { find(name).setActive(shown); }
    void text(std::string_view name, const char* value) { find(name).get<engine::ui::Text>()->text = value; }

    void play(std::string_view lines) {
        const app::Script::Result script = app::Script::parse(lines, "steps");
        ASSERT_TRUE(script.ok()) << script.error;
        const app::ScriptRunner::Outcome outcome = app::ScriptRunner(*loop).run(script.script);
        ASSERT_EQ(outcome.end, app::ScriptRunner::Outcome::End::Finished) << outcome.message;
    }

    std::vector<layout::Violation> check(bool bannerCanShow) {
        screen.bannerCanShow = bannerCanShow;
        return layout::check(loop->uiSnapshot(), screen);
    }
    void expectLaidOut(const char* what, bool bannerCanShow) {
        SCOPED_TRACE(what);
        const auto found = check(bannerCanShow);
        EXPECT_TRUE(found.empty()) << what << ":\n" << layout::report(found);
    }

    // The hero's figure standing on one cell of its grid, in reference pixels of the display.
    engine::Rect heroCell(float x, float y) {
        const engine::Vec2 canvas = loop->uiSnapshot().canvasSize;
        constexpr float perUnit = 1080.0f / 10;
        constexpr engine::Vec2 figure{1.2f, 1.6f};
        return {{canvas.x / 2 + x * perUnit, canvas.y / 2 + y * perUnit}, figure * perUnit};
    }
};


// Every screen and panel of the game, opened as a player opens them (or, for those only a long fight
// reaches, shown as the game shows them), at one screen size.
void walkEveryScreen(Phone& phone) {
    phone.play("frames 1\n");
    phone.expectLaidOut("consent", true);
    phone.play("click Personalizedads\nwait 0.5\n");
    phone.expectLaidOut("start screen", true);
    phone.show("savedGameNotice");
    phone.find("savedGameNotice").child("Dialog/Message")->get<engine::ui::Text>()->text =
        "Part of your saved game could not be read and was set aside; the game goes on from what could be "
        "read. The copy set aside stays in the game's folder.";
    phone.expectLaidOut("saved game notice", true);
    phone.show("savedGameNotice", false);
    phone.play("click SettingBtn\n");
    phone.expectLaidOut("settings", true);
    phone.play("click HideSettingUI\nclick TutorialBtn\nwait 0.5\n");
    phone.expectLaidOut("tutorial", true);
    phone.play("click tab1\nclick PlayBtnClicked\n");
    phone.expectLaidOut("carousel", true);
    phone.play("click btnRight\n");
    phone.expectLaidOut("carousel on a locked planet", true);
    phone.play("click btnLeft\nclick selectBtn\n");
    phone.expectLaidOut("stage list", true);
    phone.play("click StageButton0\n");
    phone.expectLaidOut("stage popup", true);
    phone.play("click LoadPopUpChoose\n");
    phone.expectLaidOut("hero selection", true);

    phone.play("click LoadSceenPlay\nscene PlayTest\nframes 2\n");
    phone.text("coinTxt", longestNumber);
    phone.expectLaidOut("battle", true);
    phone.play("wait 3\n");
    EXPECT_FALSE(phone.loop->uiSnapshot().banners.empty()) << "the battle's banner is up";
    phone.show("BossBar");
    phone.expectLaidOut("battle with the banner and the boss's bar", true);
    // The hero walks through its nine cells, from the middle one.
    engine::SceneObject& hero = phone.find("Player");
    for (const char* move : {"", "Up", "Left", "Down", "Down", "Right", "Right", "Up", "Up"}) {
        if (*move) phone.play(std::string("click ") + move + "\nwait 0.4\n");
        const engine::Vec3 at = hero.transform().localPosition;
        const auto found = layout::checkHeroInView(phone.loop->uiSnapshot(), phone.heroCell(at.x, at.y));
        EXPECT_TRUE(found.empty()) << "hero at " << at.x << ", " << at.y << ":\n" << layout::report(found);
    }
    phone.show("winPanel");
    phone.expectLaidOut("win panel", true);
    phone.show("winPanel", false);
    phone.show("gameOverPanel");
    phone.expectLaidOut("game-over panel", true);

    phone.play("click LoadMenuSceen\nscene Menu\nframes 1\nclick LoadShopSceen\nscene Shop1\nframes 1\n");
    phone.text("coinTxt", longestNumber);
    phone.text("diamondTxt", longestNumber);
    phone.play("click CharButton1\n");
    phone.text("priceTxt", longestNumber);
    phone.expectLaidOut("shop board, a locked hero", false);
    phone.play("click CharButton0\n");
    phone.expectLaidOut("shop board, an open hero", false);
    phone.play("click statBtn\n");
    phone.expectLaidOut("stat panel", false);
    phone.play("click Close\nclick skillBtn\n");
    phone.expectLaidOut("skill panel", false);
    phone.play("click Close\n");
    phone.show("alertPnl");
    phone.expectLaidOut("alert", false);
    phone.show("alertPnl", false);
    phone.show("saveFailedPnl");
    phone.expectLaidOut("purchase not saved", false);
    phone.show("saveFailedPnl", false);
    phone.show("gotPnl");
    phone.expectLaidOut("unlock panel", false);
}

}  // namespace

// Every screen at every shape from 4:3 to 21:9: each control on screen, a full touch target, clear of the
// banner's strip and of every other element that takes presses; every text inside its box; the hero never
// hidden behind a control.
TEST(ScreenLayout, EveryScreenFitsEveryShape) {
    for (const auto& [width, height] : screenSizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Phone phone(width, height);
        walkEveryScreen(phone);
    }
}

// A phone with a notch at the left and a gesture bar at the bottom.
TEST(ScreenLayout, TheSafeAreaKeepsControlsFromTheNotch) {
    Phone phone(2340, 1080, {.left = 130, .top = 0, .right = 40, .bottom = 60});
    walkEveryScreen(phone);
}

// Each rule catches the fault it is there for: one layout broken on purpose, one rule broken.
TEST(ScreenLayout, EachRuleCatchesABrokenLayout) {
    struct Case {
        const char* rule;
        const char* element;
        std::function<void(Phone&)> breakIt;
    };
    const auto move = [](Phone& p, std::string_view name, engine::Vec2 to) {
        p.find(name).transform().localPosition = {to.x, to.y, 0};
    };
    const std::vector<Case> cases{
        {"off screen", "PlayBtnClicked", [&](Phone& p) { move(p, "PlayBtnClicked", {-700, 0}); }},
        {"small target", "SettingBtn", [&](Phone& p) {
             move(p, "SettingBtn", {10, -10});   // its picture still on screen, half its target off it
             p.find("SettingBtn").get<engine::ui::UiRect>()->size = {20, 20};
         }},
        {"under the banner", "LoadShopSceen", [&](Phone& p) { move(p, "LoadShopSceen", {0, -460}); }},
        {"covered", "LoadShopSceen", [&](Phone& p) { move(p, "TutorialBtn", {-150, -320}); }},
        {"text does not fit", "Label", [&](Phone& p) { p.text("Label", "Play, play and play again"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Phone phone(1024, 768);
        phone.play("frames 1\nclick Personalizedads\nwait 0.5\n");
        ASSERT_TRUE(phone.check(true).empty()) << layout::report(phone.check(true));
        c.breakIt(phone);
        phone.play("frames 1\n");
        bool caught = false;
        for (const layout::Violation& v : phone.check(true))
            caught = caught || (v.rule == c.rule && v.element.ends_with(c.element));
        EXPECT_TRUE(caught) << layout::report(phone.check(true));
    }

    // A control that no longer fades over the field hides the hero standing under it.
    Phone phone(1024, 768);
    phone.play("frames 1\nclick Personalizedads\nclick PlayBtnClicked\nclick selectBtn\nclick StageButton0\n"
               "click LoadSceenPlay\nscene PlayTest\nframes 2\n");
    phone.play("click Left\nwait 0.4\nclick Down\nwait 0.4\n");
    const engine::Vec3 at = phone.find("Player").transform().localPosition;
    const engine::Rect left = phone.heroCell(at.x, at.y);
    ASSERT_TRUE(layout::checkHeroInView(phone.loop->uiSnapshot(), left).empty());
    engine::SceneObject& pad = phone.find("Left");
    pad.transform().localPosition = {left.center.x, left.center.y, 0};
    pad.get<engine::ui::UiRect>()->anchor = {0, 0};
    // Faded already: the fade's own list no longer names it, as a builder that forgot it would leave it.
    for (engine::SceneObject* o : phone.runtime().sceneObjects())
        if (auto* fade = o->get<game::HudFade>())
            std::erase_if(fade->controls, [&](const auto& r) { return r.get() == &pad; });
    pad.get<engine::ui::CanvasGroup>()->alpha = 1;
    phone.play("frames 1\n");
    const auto found = layout::checkHeroInView(phone.loop->uiSnapshot(), left);
    ASSERT_EQ(found.size(), 1u) << layout::report(found);
    EXPECT_TRUE(found.front().element.ends_with("Left"));
}
