/*
 * Builds the menu scene in code: services first, then the two controllers, then the panels, and
 * last the templates, the consent question and the tap aids. Each panel builder makes its objects,
 * stores the parts that change at run time in the UIManager's fields and leaves the panel
 * inactive. Later steps read those fields, so the order of the calls in the scene's operator
 * matters. Most buttons look the controller up when pressed instead of holding on to it. If the
 * content could not be loaded, the scene is just an error message.
 */
#include "content/MenuScene.h"

#include "ads/AdmobSetting.h"
#include "ads/Gdpr.h"
#include "ads/RewardedVideoAds.h"
#include "content/Catalogues.h"
#include "content/ControllerCall.h"
#include "content/MenuAids.h"
#include "content/SceneHooks.h"
#include "menu/CoverImage.h"
#include "menu/CoverView.h"
#include "menu/SoundSwitch.h"
#include "menu/StageManager.h"
#include "menu/StagePath.h"
#include "menu/UIManager.h"
#include "menu/tutorial.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiRect.h"
#include "state/GroupButton.h"
#include "state/StageButton.h"
#include "state/StageController.h"
#include "state/Tags.h"

#include <array>
#include <functional>
#include <string_view>

namespace content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using game::UIManager;
namespace ui = engine::ui;

namespace anchor = ui::anchor;

constexpr engine::Color captionColour{0.78f, 0.86f, 1.0f, 1};
constexpr engine::Color spaceColour{0.027f, 0.03f, 0.094f, 1};
constexpr engine::Color shadeColour{0, 0.02f, 0.08f, 0.65f};

// The carousel: planets beside the shown one stand this far off in world units, half off the screen's edges.
constexpr float planetSpacing = 7.2f;
constexpr float planetScale = 1.2f;

// The stage list: each entry's path leaves from its right edge and comes in at its left, so entries stand
// one picture's width apart. The first two stand higher, where the path from the second comes down.
constexpr Vec2 entrySize{360, 240};
constexpr float entryScale = 1.3f;
// 360 × 1.3 = 468 units from one entry to the next. The templates are scaled by the same
// entryScale, so changing the scale moves and resizes the entries together and the paths still
// meet.
constexpr float entryStep = entrySize.x * entryScale;
// One height per entry template; the index also picks the path and trail pictures, so the order
// here belongs to the order of those pictures.
constexpr std::array<float, 4> entryHeight{65, 65, -65, -65};
constexpr int popupStars = 3;

// The lowest a control's centre sits above the bottom edge, so that it stays clear of the banner's strip.
constexpr float aboveBanner = ui::UiKit::bannerSize.y + 90;

// menuCall(&UIManager::X) gives an action that finds the UIManager when the button is pressed and
// does nothing if there is none, so buttons can be built without a reference to the controller.
constexpr auto menuCall = controllerCall<UIManager>;

// The menu's pieces: the kit with the menu's click (every button clicks before it acts), and the art.
struct MenuKit : ui::UiKit {
    // Held by reference, so the library must outlive the kit. The button actions built in this
    // file capture neither the kit nor the library.
    const ArtLibrary& art;
    explicit MenuKit(const ArtLibrary& a) : UiKit(menuCall(&UIManager::ButtonClickSound)), art(a) {}

    // A wide button with an icon before its caption.
    ui::Button& captionButton(SceneObject& parent, const ui::Element& e, std::string_view colour, std::string_view icon,
                              std::string caption, std::function<void()> action = {}) const {
        ui::Button& b =
            button(parent, e, art.sprite("ui/button/rect/" + std::string(colour) + "/normal"), std::move(action));
        // The layout is worked out from the size passed in, so callers must give one. For 440 by
        // 140 the icon is 78.4 wide and centred at -138.8; the text then runs from -99.6 to 200,
        // which makes a label 299.6 wide centred at 50.2, in size 47.6.
        const Vec2 size = e.size;
        const float side = size.y * 0.56f;
        const float iconX = -size.x / 2 + side / 2 + size.y * 0.3f;
        if (!icon.empty())
            picture(b.object(), {.name = "Icon", .at = {iconX, 4}, .size = {side, side}},
                    art.sprite("ui/icon/" + std::string(icon)));
        // Without an icon the text keeps 20 units clear on both sides and is centred: a button 400
        // wide gets a label from -180 to 180.
        const float textLeft = icon.empty() ? -size.x / 2 + 20 : iconX + side / 2;
        label(b.object(),
              {.name = "Label",
               .at = {(textLeft + size.x / 2 - 20) / 2, 4},
               .size = {size.x / 2 - 20 - textLeft, size.y - 30}},
              std::move(caption), size.y * 0.34f);
        return b;
    }

    // A round button showing one icon.
    ui::Button& iconButton(SceneObject& parent, const ui::Element& e, std::string_view colour, std::string_view icon,
                           std::function<void()> action = {}) const {
        ui::Button& b =
            button(parent, e, art.sprite("ui/button/round/" + std::string(colour) + "/normal"), std::move(action));
        // The icon takes 60% of the button and sits slightly above its centre: on a 150 button it
        // is 90 wide and raised by 4.5.
        picture(b.object(), {.name = "Icon", .at = {0, e.size.x * 0.03f}, .size = e.size * 0.6f},
                art.sprite("ui/icon/" + std::string(icon)));
        return b;
    }

    // A picture behind a whole panel, covering screens of any shape at its own proportions. It takes the
    // presses meant for what lies behind the panel.
    ui::Image& background(SceneObject& panel, std::string name, const engine::Sprite& look) const {
        // The look may be empty, as it is for the stage list; the caller then keeps the returned
        // image so that a picture can be set on it later.
        ui::Image& image = picture(panel, {.name = std::move(name), .size = ui::Canvas::referenceSize}, look);
        image.raycastTarget = true;
        image.object().get<ui::UiRect>()->bleed = true;
        image.object().add<game::CoverImage>();
        return image;
    }

};

// Panel builders call this once the contents are in place. The Refs stored in the menu still reach
// a hidden panel, which is how it can be shown again.
void hide(SceneObject& panel) { panel.setActive(false); }

// ---- services

// The persistent progress service, with the scene's layout and initial progress.
void addStageController(engine::Runtime& runtime, const SceneContent& content) {
    auto& stages = runtime.createObject("StageController").add<game::StageController>();
    stages.useSceneData(content.data.layout, content.data.progress);
    stages.onStageWon = SceneHooks::wonStage();
}

// The ad service and its rewarded-video companion share one object, so a rejected copy takes both with it.
void addAdService(engine::Runtime& runtime, const SceneContent& content) {
    SceneObject& service = runtime.createObject("AdmobSetting");
    service.add<game::AdmobSetting>().configure(content.ads);
    auto& videos = service.add<game::RewardedVideoAds>();
    videos.gameID = content.ads.videoGameId;
    videos.onRewarded = SceneHooks::videoRewarded();
}

// ---- the world behind the carousel: space, the shown planet seen from its orbit, and the planets in a row

// The camera is the carousel's: the world is drawn, and its pictures made, only while the carousel is open,
// as every other panel covers it.
void addWorld(engine::Runtime& runtime, SceneObject& carousel, UIManager& menu) {
    SceneObject& camera = runtime.createObject("Main Camera", &carousel);
    camera.tag = game::Tags::MainCamera;
    camera.add<engine::Camera>().background = spaceColour;

    // The vista is an object of its own and not a child of the carousel, so hiding the carousel
    // takes away the camera that draws it but leaves the vista itself active. Its order of -10
    // keeps it behind the planets, which use 1, and its picture is left for whoever uses menu.spr.
    SceneObject& vista = runtime.createObject("spr");
    auto& look = vista.add<engine::SpriteRenderer>();
    look.sortingOrder = -10;
    vista.add<game::CoverView>();
    menu.spr = look;
}

Ref<SceneObject> planetTemplate(engine::Runtime& runtime) {
    SceneObject& earth = runtime.createTemplate("Earth");
    // Only width and height are scaled; depth stays 1. The renderer has no sprite yet, so each
    // planet made from this template must be given its own.
    earth.transform().localScale = {planetScale, planetScale, 1};
    earth.add<engine::SpriteRenderer>().sortingOrder = 1;
    return earth.ref();
}

// ---- hero selection

// The dialog fills the screen's height; the fight button stays above the banner's strip.
void addHeroSelection(const MenuKit& kit, SceneObject& layer, UIManager& menu) {
    const ArtLibrary& art = kit.art;
    kit.background(layer, "Background", art.sprite("ui/menu/background"));
    SceneObject& d = kit.dialog(layer, "Dialog", art.sprite("ui/panel/select"), {1400, 1000});
    kit.title(d, "Title", "Choose your hero");
    kit.closeButton(d, art.sprite("ui/close"), [] {
        // The controller is looked up at the moment of the press, and without one the button does
        // nothing.
        const auto m = UIManager::Instance();
        if (!m) return;
        if (auto* panel = m->choosePlayerUI.get()) panel->setActive(false);
        // Opened by the battle's way back, it has nothing under it: the start screen is.
        const auto open = [](const Ref<SceneObject>& p) { return p && p->activeSelf(); };
        // Checked after this panel is closed: if one of the three full-screen panels is still
        // active, the player is back on it and nothing more happens. With all three inactive the
        // screen would be left empty, so the start screen is opened.
        if (!open(m->startUI) && !open(m->stageUI) && !open(m->mapUI)) m->ShowStartUI();
    });

    constexpr Vec2 portrait{340, 510};
    constexpr Vec2 at{0, 100};
    // Objects made later are drawn in front, so the order of these four calls is the layering:
    // glow, underKi, hero, frontKi. They share one centre, so a change to "at" moves the whole
    // stack and the arrows' height with it.
    kit.picture(d, {.name = "Spotlight", .at = at, .size = {520, 520}}, art.sprite("fx/charge")).color = {1.0f, 0.55f,
                                                                                                          0.85f, 0.3f};
    menu.underKi = kit.picture(d, {.name = "underKi", .at = at, .size = portrait}, {});
    auto& hero = kit.picture(d, {.name = "playerAvatar", .at = at, .size = portrait}, {});
    // The pictures of heroes and forms may have other proportions than the 340 by 510 box; this
    // fits them without stretching.
    hero.preserveAspect = true;
    menu.playerAvatar = hero;
    menu.frontKi = kit.picture(d, {.name = "frontKi", .at = at, .size = portrait}, {});
    menu.namePlayerTxt = kit.label(d, {.name = "namePlayerTxt", .at = {0, -195}, .size = {900, 76}}, "", 58);
    // The menu's aids find both arrows by these names under choosePlayerUI to dim them when one
    // hero is owned. After a rename the arrows would still work, but would no longer dim, and an
    // error would be logged.
    kit.button(d, {.name = "ChangePlayerLeft", .at = {-390, at.y}}, art.sprite("ui/arrow/left"),
               menuCall(&UIManager::ChangePlayerLeft));
    kit.button(d, {.name = "ChangePlayerRight", .at = {390, at.y}}, art.sprite("ui/arrow/right"),
               menuCall(&UIManager::ChangePlayerRight));
    kit.captionButton(d, {.name = "LoadSceenPlay", .at = {0, -310}, .size = {440, 140}}, "orange", "play", "Fight!",
                      menuCall(&UIManager::LoadSceenPlay));
    hide(layer);
    menu.choosePlayerUI = layer.ref();
}

// ---- stage popup and settings

void addStagePopup(const MenuKit& kit, SceneObject& layer, UIManager& menu) {
    const ArtLibrary& art = kit.art;
    SceneObject& d = kit.dialog(layer, "Dialog", art.sprite("ui/panel/stage"));
    menu.numMapTxt = kit.title(d, "numMapTxt", "");
    kit.closeButton(d, art.sprite("ui/close"), ui::UiKit::hides(layer));

    // The stage's battlefield, with its boss stepping in on a planet's last stage.
    SceneObject& frame = kit.element(d, {.name = "Backdrop", .at = {0, 40}, .size = {594, 338}});
    // This dark plate shows as a thin border: it is 594 by 338 and the picture on it 580 by 324,
    // which leaves 7 units on each side.
    frame.add<ui::Image>().color = {0.02f, 0.02f, 0.06f, 1};
    menu.bgMapInfoImg = kit.picture(frame, {.name = "bgMapInfoImg", .size = {580, 324}}, {});
    // The boss spans 170 to 410 across, while the frame ends at 297, so it stands partly outside
    // the battlefield. Its caption is its child and so is shown and hidden with it.
    auto& boss = kit.picture(frame, {.name = "bossMapInfoImg", .at = {290, -60}, .size = {240, 240}}, {});
    boss.preserveAspect = true;
    menu.bossMapInfoImg = boss;
    kit.label(boss.object(), {.name = "BossCaption", .at = {0, -140}, .size = {300, 50}}, "Boss!", 40).color = {
        1.0f, 0.45f, 0.4f, 1};

    // Made without a sprite, so that the faint white tint set next is all that shows behind the
    // stars.
    SceneObject& starPlate = kit.picture(d, {.name = "Stars", .at = {0, -188}, .size = {300, 84}}, {}).object();
    starPlate.get<ui::Image>()->color = {1, 1, 1, 0.16f};
    // Stars are stored from left to right, so starsListInfo[0] is "Star1". The offsets -92, 0 and
    // 92 are centred for three stars; another popupStars needs another offset than 1.
    for (int i = 0; i < popupStars; ++i)
        menu.starsListInfo.push_back(kit.picture(
            starPlate,
            {.name = "Star" + std::to_string(i + 1), .at = {(static_cast<float>(i) - 1) * 92, 0}, .size = {74, 74}},
            art.sprite("ui/star/on")));

    kit.captionButton(d, {.name = "LoadPopUpChoose", .at = {-230, -298}, .size = {400, 120}}, "blue", "", "Heroes",
                      menuCall(&UIManager::LoadPopUpChoose));
    // The same operation as the fight button of the hero selection, so a change to LoadSceenPlay
    // affects both ways into a battle.
    kit.captionButton(d, {.name = "LoadSceenPlay", .at = {230, -298}, .size = {400, 120}}, "orange", "play", "Fight!",
                      menuCall(&UIManager::LoadSceenPlay));
    hide(layer);
    menu.popupMapInfo = layer.ref();
}

void soundSwitch(const MenuKit& kit, SceneObject& d, std::string name, float y, std::string caption,
                 game::SoundSwitch::Kind kind, void (UIManager::*operation)()) {
    // The caption's name is built before the name is moved into the button below, and that order
    // has to stay. The pattern "name" and "nameCaption" matters as well: the consent switch finds
    // and moves both parts of a row by it.
    kit.label(d, {.name = name + "Caption", .at = {-130, y}, .size = {460, 80}}, std::move(caption), 46).align =
        ui::Text::Align::Left;
    ui::Button& b =
        kit.button(d, {.name = std::move(name), .at = {250, y}}, kit.art.sprite("ui/switch/off"), menuCall(operation));
    // The button starts with the "off" picture whatever the setting is; SoundSwitch is given both
    // pictures and the kind of sound so that it can show the real state.
    auto& look = b.object().add<game::SoundSwitch>();
    look.kind = kind;
    look.on = kit.art.sprite("ui/switch/on");
    look.off = kit.art.sprite("ui/switch/off");
}

void addSettings(const MenuKit& kit, SceneObject& layer, UIManager& menu) {
    const ArtLibrary& art = kit.art;
    SceneObject& d = kit.dialog(layer, "Dialog", art.sprite("ui/panel/settings"));
    kit.title(d, "Title", "Settings");
    // Closing keeps the volume the slider shows.
    kit.closeButton(d, art.sprite("ui/close"), menuCall(&UIManager::SaveMusicValue), "HideSettingUI")
        .addListener(menuCall(&UIManager::HideSettingUI));

    kit.label(d, {.name = "VolumeCaption", .at = {0, 150}, .size = {700, 60}}, "Music volume", 40).color =
        captionColour;
    kit.iconButton(d, {.name = "MuteMusic", .at = {-330, 65}, .size = {120, 120}}, "blue", "nomusic",
                   menuCall(&UIManager::MuteMusic));
    // The track picture's own object becomes the slider, so the track's 440 by 40 area is the
    // slider's area too.
    SceneObject& track =
        kit.picture(d, {.name = "musicSld", .at = {0, 65}, .size = {440, 40}}, art.sprite("ui/slider/track")).object();
    menu.musicSld = track.add<ui::Slider>();
    kit.iconButton(d, {.name = "UnMuteMusic", .at = {330, 65}, .size = {120, 120}}, "blue", "music",
                   menuCall(&UIManager::UnMuteMusic));

    soundSwitch(kit, d, "ToggleSound", -85, "Sound effects", game::SoundSwitch::Kind::Sound, &UIManager::ToggleSound);
    // The consent switch is fitted in afterwards: it raises the sound row by 25 to -60 and this
    // one by 35 to -180, then puts its own row 120 lower, at -300. It finds this row as
    // "Dialog/ToggleMusic" and is left out if either name changes.
    soundSwitch(kit, d, "ToggleMusic", -215, "Music", game::SoundSwitch::Kind::Music, &UIManager::ToggleMusic);
    hide(layer);
    menu.settingUI = layer.ref();
}

// Told once, over whatever the menu opens with, when part of the saved game had to be set aside.
void addSavedGameNotice(const MenuKit& kit, SceneObject& layer, UIManager& menu) {
    // Uses the settings panel's picture at a larger size. The message starts empty; its label and
    // the panel both go to the UIManager, so that the text can be set before the panel is shown.
    SceneObject& d = kit.dialog(layer, "Dialog", kit.art.sprite("ui/panel/settings"), {1200, 760});
    kit.title(d, "Title", "Your saved game");
    kit.closeButton(d, kit.art.sprite("ui/close"), ui::UiKit::hides(layer));
    menu.savedGameNoticeTxt = kit.message(d, {.name = "Message", .at = {0, -50}, .size = {1000, 500}}, "", 38);
    hide(layer);
    menu.savedGameNotice = layer.ref();
}

// ---- start screen and its tutorial

struct TutorialStep {
    // An art name and the line of text shown beside that picture.
    const char* picture;
    const char* text;
};
constexpr std::array<TutorialStep, 4> tutorialSteps{{
    {"ui/move/up", "Tap the arrows to jump between the three lanes and the three columns."},
    {"ui/skill/0", "Fire your four skills at everything that comes from the right. Each costs mana."},
    {"ui/bean/red", "Beans bring back health and mana. Pick up the coins your foes drop."},
    {"ui/boss", "Shoot down the UFOs to clear a stage. On a planet's last stage its boss waits."},
}};

void addTutorial(const MenuKit& kit, SceneObject& screen, SceneObject& covered) {
    const ArtLibrary& art = kit.art;
    // The tutorial pops in by its scale, and fits every screen as it is.
    SceneObject& d = kit.dialog(screen, "tutorial", art.sprite("ui/panel/tutorial"), {}, false);
    kit.title(d, "Title", "How to play");
    for (std::size_t i = 0; i < tutorialSteps.size(); ++i) {
        // Rows are centred at 160, 45, -70 and -185. The last one, 110 high, ends at -240, exactly
        // where the 130-high button centred at -305 begins, so a fifth step would need closer rows
        // or a taller dialog.
        const float y = 160 - 115 * static_cast<float>(i);
        const std::string number = std::to_string(i + 1);
        kit.picture(d, {.name = "Picture" + number, .at = {-460, y}, .size = {100, 100}},
                    art.sprite(tutorialSteps[i].picture))
            .preserveAspect = true;
        kit.message(d, {.name = "Step" + number, .at = {60, y}, .size = {900, 110}}, tutorialSteps[i].text, 36).align =
            ui::Text::Align::Left;
    }
    // The tutorial gets a Ref to the panel it lies over, and its button below is bound to this
    // very tutorial object, not looked up as a controller.
    auto& tutorial = d.add<game::tutorial>();
    tutorial.panelplay = covered.ref();
    kit.captionButton(d, {.name = "tab1", .at = {0, -305}, .size = {400, 130}}, "green", "", "Got it!",
                      ui::Button::call(Ref<game::tutorial>(tutorial), &game::tutorial::tab1));
    hide(d);
}

void addStartScreen(const MenuKit& kit, SceneObject& main, UIManager& menu) {
    const ArtLibrary& art = kit.art;
    SceneObject& screen = kit.stretched(main, "startUI");
    kit.background(screen, "Background", art.sprite("ui/menu/background"));
    // The logo and buttons are grouped apart from the background, so that the tutorial can be
    // handed just this group as the panel it covers.
    SceneObject& panel = kit.stretched(screen, "menuPanel");
    kit.picture(panel, {.name = "Logo", .at = {0, 255}}, art.sprite("ui/logo"));
    kit.captionButton(panel, {.name = "PlayBtnClicked", .at = {0, -90}, .size = {520, 170}}, "orange", "play", "Play",
                      menuCall(&UIManager::PlayBtnClicked));
    kit.captionButton(panel, {.name = "LoadShopSceen", .at = {-250, -290}, .size = {440, 140}}, "green", "shop", "Shop",
                      menuCall(&UIManager::LoadShopSceen));
    // Made without an action for now; what it does is added below, once the tutorial has been
    // built.
    ui::Button& tutorialButton = kit.captionButton(
        panel, {.name = "TutorialBtn", .at = {250, -290}, .size = {440, 140}}, "blue", "", "How to play");
    // Opens the settings directly, without an operation of the controller. The panel is read from
    // the menu at the press, so it does not matter which canvas it is in. At 110 from both edges
    // and 150 wide, the button keeps 35 units clear of the corner.
    kit.iconButton(panel, {.name = "SettingBtn", .at = {-110, -110}, .size = {150, 150}, .anchor = anchor::topRight},
                   "blue", "settings", [] {
                       if (const auto m = UIManager::Instance())
                           if (auto* settings = m->settingUI.get()) settings->setActive(true);
                   });
    // The tutorial becomes a child of the screen, beside the button panel: made after it, it is
    // drawn in front, and the listener below looks for it among the screen's direct children.
    addTutorial(kit, screen, panel);
    // The listener keeps a Ref to the screen and finds the tutorial by name at the press; if
    // either is gone, the tap does nothing.
    tutorialButton.addListener([screen = screen.ref()] {
        if (auto* s = screen.get())
            if (SceneObject* t = s->child("tutorial")) t->setActive(true);
    });
    hide(screen);
    menu.startUI = screen.ref();
}

// ---- carousel

void addCarousel(const MenuKit& kit, SceneObject& main, UIManager& menu) {
    const ArtLibrary& art = kit.art;
    SceneObject& carousel = kit.stretched(main, "stageUI");
    kit.iconButton(carousel,
                   {.name = "BackBtnClicked", .at = {120, -110}, .size = {150, 150}, .anchor = anchor::topLeft}, "blue",
                   "back", menuCall(&UIManager::BackBtnClicked));
    menu.numUniversalTxt = kit.label(
        carousel, {.name = "numUniversalTxt", .at = {0, -95}, .size = {900, 120}, .anchor = anchor::top}, "", 86);

    ui::Slider& progress = kit.bar(carousel, {.name = "percentComplete", .at = {0, -200}, .anchor = anchor::top},
                                   art.sprite("ui/bar/frame"), art.sprite("ui/bar/progress"));
    menu.percentComplete = progress;
    // A child of the bar, so the text moves and hides with it.
    menu.percentTxt = kit.label(progress.object(), {.name = "percentTxt", .at = {0, 2}, .size = {400, 56}}, "", 36);

    // The left arrow runs SlideRight and the right arrow SlideLeft: the operations are not named
    // after the arrow's side. The menu keeps the buttons' objects, so that a whole arrow can be
    // shown or hidden.
    menu.btnLeft = kit.button(carousel, {.name = "btnLeft", .at = {130, 0}, .anchor = anchor::left},
                              art.sprite("ui/arrow/left"), menuCall(&UIManager::SlideRight))
                       .object()
                       .ref();
    menu.btnRight = kit.button(carousel, {.name = "btnRight", .at = {-130, 0}, .anchor = anchor::right},
                               art.sprite("ui/arrow/right"), menuCall(&UIManager::SlideLeft))
                        .object()
                        .ref();
    // Behind the select button, which covers it whenever the shown planet is open.
    SceneObject& locked = kit.element(
        carousel, {.name = "LockedHint", .at = {0, aboveBanner}, .size = {400, 110}, .anchor = anchor::bottom});
    // The sign is 400 by 110 at the very spot of the 460 by 150 select button, so the button hides
    // it completely and takes its taps. The menu's aids find the sign by the name "LockedHint" and
    // make it a button.
    kit.picture(locked, {.name = "Lock", .at = {-120, 4}, .size = {64, 75}}, art.sprite("ui/lock"));
    kit.label(locked, {.name = "Label", .at = {50, 0}, .size = {260, 90}}, "Locked", 48);
    // Its centre is 90 above the banner's strip and half its height is 75, which leaves 15 units
    // between the two. A taller button needs a larger aboveBanner.
    menu.selectBtn =
        kit.captionButton(carousel,
                          {.name = "selectBtn", .at = {0, aboveBanner}, .size = {460, 150}, .anchor = anchor::bottom},
                          "green", "next", "Select", menuCall(&UIManager::SelectBtn))
            .object()
            .ref();
    hide(carousel);
    menu.stageUI = carousel.ref();
}

// ---- stage list

// The entry templates: the path picture and the trail on to the next stage, and on its island the stage's button with its number, lock and boss.
std::array<Ref<SceneObject>, 4> stageEntryTemplates(const MenuKit& kit, engine::Runtime& runtime) {
    const ArtLibrary& art = kit.art;
    std::array<Ref<SceneObject>, 4> templates;
    // The index ties together the height, the path picture and the trail picture of one template;
    // mixing them would make paths end where no neighbour begins.
    for (std::size_t k = 0; k < templates.size(); ++k) {
        SceneObject& entry = runtime.createTemplate("StageEntry");
        entry.transform().localPosition = {0, entryHeight[k], 0};
        entry.transform().localScale = {entryScale, entryScale, 1};
        // The size before scaling: at 1.3 the entry measures 468 by 312, and the parts below are
        // laid out in the unscaled units.
        entry.add<ui::UiRect>().size = entrySize;
        auto& path = entry.add<ui::Image>();
        path.sprite = art.sprite("ui/stagepath/" + std::to_string(k));
        // The path picture fills the whole entry, so it must let presses through; the stage is
        // chosen by the button on the island alone.
        path.raycastTarget = false;
        // The last stage of a planet hides it: its path leads nowhere.
        kit.picture(entry, {.name = "Trail", .size = entrySize}, art.sprite("ui/stagetrail/" + std::to_string(k)));

        ui::Button& b = kit.button(entry, {.name = "StageButton", .at = {0, 28}, .size = {170, 170}}, {});
        // Number, lock and boss share one centre, so they are meant to be shown one at a time.
        // Number and boss start hidden and the lock does not, so a fresh entry counts as locked
        // until StageButton's parts are switched.
        auto& parts = b.object().add<game::StageButton>();
        auto& number = kit.label(b.object(), {.name = "numStageTxt", .at = {0, 6}, .size = {140, 110}}, "", 72);
        number.object().setActive(false);
        parts.numStageTxt = number;
        parts.lockImg = kit.picture(b.object(), {.name = "lockImg", .at = {0, 6}, .size = {74, 86}}, {});
        auto& boss =
            kit.picture(b.object(), {.name = "bossImg", .at = {0, 6}, .size = {110, 110}}, art.sprite("ui/boss"));
        boss.object().setActive(false);
        parts.bossImg = boss;
        entry.add<game::GroupButton>().btn1 = b;
        templates[k] = entry.ref();
    }
    return templates;
}

// Returns the row that the stage entries go into, which the stage manager needs; the panel itself
// is reached through menu.mapUI.
SceneObject& addStageList(const MenuKit& kit, SceneObject& main, UIManager& menu) {
    SceneObject& list = kit.stretched(main, "mapUI");
    menu.backgroundMap = kit.background(list, "backgroundMap", {});
    // Hanging from the top edge with its centre at -120 and 240 high, the band covers exactly the
    // top 240 units. Its width of 4000 is far more than the view's, so its ends stay out of sight
    // on wide screens.
    auto& band = kit.picture(list, {.name = "Band", .at = {0, -120}, .size = {4000, 240}, .anchor = anchor::top}, {});
    band.color = {0.02f, 0.02f, 0.08f, 0.55f};
    kit.iconButton(list,
                   {.name = "BackBtnMapClicked", .at = {120, -110}, .size = {150, 150}, .anchor = anchor::topLeft},
                   "blue", "back", menuCall(&UIManager::BackBtnMapClicked));
    menu.numPlanetTxt =
        kit.label(list, {.name = "numPlanetTxt", .at = {0, -95}, .size = {900, 120}, .anchor = anchor::top}, "", 86);
    kit.label(list, {.name = "Hint", .at = {0, -180}, .size = {900, 60}, .anchor = anchor::top}, "Pick a stage", 40)
        .color = captionColour;

    SceneObject& content = kit.element(list, {.name = "contentStage", .at = {0, -40}, .size = {1360, 420}});
    // The step must equal the width of a scaled entry, or the trails would leave gaps or overlap
    // between neighbouring stages.
    content.add<game::StagePath>().step = entryStep;
    hide(list);
    menu.mapUI = list.ref();
    return content;
}

// ---- the consent question

// Above every other canvas of the menu: the question comes before anything else can be tapped.
void addConsentPanel(const MenuKit& kit, engine::Runtime& runtime) {
    const ArtLibrary& art = kit.art;
    // Unlike the other panels this one is not hidden here; it is handed to the Gdpr component
    // below.
    SceneObject& panel = kit.shade(kit.canvas("GdprCanvas", 100), "gdprpanel", {0, 0.02f, 0.08f, 0.6f});
    SceneObject& d = kit.dialog(panel, "Dialog", art.sprite("ui/panel/consent"));
    kit.title(d, "Title", "Your ads, your choice");
    kit.message(d, {.name = "Message", .at = {0, 60}, .size = {960, 300}},
                "Lanestrike is free thanks to ads. May we show you ads picked for your interests? "
                "Either way you see the same number of ads.",
                40);

    // The component lives on an object of its own, outside the panel, so it stays active when the
    // panel is hidden.
    auto& gdpr = runtime.createObject("Gdpr").add<game::Gdpr>();
    gdpr.gdprpanel = panel.ref();
    const Ref<game::Gdpr> consent(gdpr);
    // The answer is the player's first tap: no click of the menu's yet.
    const ui::UiKit plain;
    // Captures the locals by reference, so it may be called only within this function. What the
    // button keeps for later is the Ref to the Gdpr component and the chosen operation.
    const auto answer = [&](std::string name, float x, std::string_view colour, std::string caption,
                            void (game::Gdpr::*choice)()) {
        ui::Button& b = plain.button(d, {.name = std::move(name), .at = {x, -220}, .size = {420, 150}},
                                     art.sprite("ui/button/rect/" + std::string(colour) + "/normal"), consent, choice);
        plain.label(b.object(), {.name = "Label", .size = {400, 130}}, std::move(caption), 40);
    };
    // Both answers have the same size and mirror each other at -250 and 250; being 420 wide, they
    // stand 80 units apart.
    answer("Personalizedads", -250, "green", "Personalised", &game::Gdpr::Personalizedads);
    answer("Nonpersonalizedads", 250, "blue", "Not personalised", &game::Gdpr::Nonpersonalizedads);
}

// Uses the plain kit and text alone: the menu's own kit needs the art library, which is part of
// the content that failed to load, and its click needs a controller that is not made in this case.
void addDataError(const std::string& error) {
    const ui::UiKit kit;
    kit.message(kit.canvas("Canvas", 0), {.name = "DataError", .size = {1300, 600}},
                "Lanestrike cannot start: " + error, 40);
}

}  // namespace

// Loading is over by now, so a failure is logged once, here; the text is kept because the scene
// shows it whenever it is built. A result without content must therefore bring its error text.
MenuScene::MenuScene(SceneContent::LoadResult loaded)
    : content_(std::move(loaded.content)), error_(std::move(loaded.error)) {
    if (!content_) engine::logError(error_);
}

void MenuScene::operator()() const {
    engine::Runtime& runtime = engine::Runtime::current();
    // Leaves before any service, controller or panel is made, so nothing below needs to check for
    // content again.
    if (!content_) {
        addDataError(error_);
        return;
    }
    const SceneContent& content = *content_;
    const ArtLibrary& art = content.art;
    Catalogues::create(runtime, content.data, content.art, content.sounds);
    addStageController(runtime, content);
    addAdService(runtime, content);

    // The controllers first, so that the panels' behaviours find them; the stage manager's start-up reads the
    // stored documents before the panels' controller opens a panel from them.
    auto& stages = runtime.createObject("StageManager").add<game::StageManager>();
    auto& menu = runtime.createObject("UIManager").add<UIManager>();
    // Every panel is built hidden: the start-up opens the one the player is to see. The innermost dialogs come
    // first, as the back key closes the first "Close" in scene order.
    const MenuKit kit(art);
    addHeroSelection(kit, kit.stretched(kit.canvas("HeroCanvas", 20), "choosePlayerUI"), menu);
    // Canvases with a higher order lie in front: hero selection at 20, these popups at 10, the
    // full-screen panels at 0. So the hero selection can open over the stage popup, and the popup
    // over the stage list. Within this canvas a later popup lies over an earlier one.
    SceneObject& popups = kit.canvas("PopupCanvas", 10);
    addSavedGameNotice(kit, kit.shade(popups, "savedGameNotice", shadeColour), menu);
    addStagePopup(kit, kit.shade(popups, "popupMapInfo", shadeColour), menu);
    addSettings(kit, kit.shade(popups, "settingUI", shadeColour), menu);

    SceneObject& main = kit.canvas("Canvas", 0);
    addStartScreen(kit, main, menu);
    addCarousel(kit, main, menu);
    // Needs menu.stageUI, which addCarousel has just set: the camera is made as a child of that
    // panel.
    addWorld(runtime, *menu.stageUI, menu);
    SceneObject& stageRow = addStageList(kit, main, menu);

    stages.simpleBtn = {planetTemplate(runtime)};
    // From here on the stage manager receives what it builds planets and stage entries from. The
    // row comes from addStageList and the popup from addStagePopup, so both must have run.
    stages.stageBtn = stageEntryTemplates(kit, runtime);
    stages.contentStage = stageRow.ref();
    // The same layout that the progress service was given above; both must come from one source,
    // or planet and stage numbers would mean different things to the two.
    stages.listLoadStage = content.data.layout;
    stages.popupStage = menu.popupMapInfo;
    stages.recPosX = planetSpacing;

    addConsentPanel(kit, runtime);
    // Comes last because it reads stageUI, choosePlayerUI and settingUI from the menu and searches
    // them by object name. An object it cannot find is logged and that aid is skipped, while the
    // rest of the menu is still built.
    MenuAids::add(runtime, art, menu);
}

}  // namespace content
