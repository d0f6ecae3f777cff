#include "content/MenuScene.h"

#include "ads/AdmobSetting.h"
#include "ads/Gdpr.h"
#include "ads/RewardedVideoAds.h"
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
#include "platform/ui/UiRect.h"
#include "state/GroupButton.h"
#include "state/StageButton.h"
#include "state/StageController.h"
#include "state/StateServices.h"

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

// Anchors of the canvas: elements stick to an edge or a corner of screens of any width.
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 top{0.5f, 1};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 left{0, 0.5f};
constexpr Vec2 right{1, 0.5f};
constexpr Vec2 topLeft{0, 1};
constexpr Vec2 topRight{1, 1};

constexpr engine::Color captionColour{0.78f, 0.86f, 1.0f, 1};
constexpr engine::Color spaceColour{0.027f, 0.03f, 0.094f, 1};

// The carousel: planets beside the shown one stand this far off in world units, half off the screen's edges.
constexpr float planetSpacing = 7.2f;
constexpr float planetScale = 1.2f;

// The stage list: each entry's path leaves from its right edge and comes in at its left, so entries stand
// one picture's width apart. The first two stand higher, where the path from the second comes down.
constexpr Vec2 entrySize{360, 240};
constexpr float entryScale = 1.3f;
constexpr float entryStep = entrySize.x * entryScale;
constexpr std::array<float, 4> entryHeight{65, 65, -65, -65};
constexpr int popupStars = 3;

SceneObject& element(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = centre) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name), &parent);
    o.transform().localPosition = {position.x, position.y, 0};
    auto& rect = o.add<ui::UiRect>();
    rect.size = size;
    rect.anchor = anchor;
    return o;
}

SceneObject& stretched(SceneObject& parent, std::string name) {
    SceneObject& o = element(parent, std::move(name), {0, 0}, {0, 0});
    o.get<ui::UiRect>()->stretch = true;
    return o;
}

ui::Image& picture(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const engine::Sprite& sprite,
                   Vec2 anchor = centre) {
    auto& image = element(parent, std::move(name), position, size, anchor).add<ui::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
                Vec2 anchor = centre) {
    auto& t = element(parent, std::move(name), position, size, anchor).add<ui::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    return t;
}

// A listener that runs one operation of the menu's controller, whichever controller the scene has when the
// button is pressed.
std::function<void()> menuCall(void (UIManager::*operation)()) {
    return [operation] {
        if (auto menu = UIManager::Instance()) ((*menu).*operation)();
    };
}

// Every button of the menu clicks before it acts.
ui::Button& button(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const engine::Sprite& look,
                   Vec2 anchor = centre) {
    SceneObject& o = element(parent, std::move(name), position, size, anchor);
    o.add<ui::Image>().sprite = look;
    auto& b = o.add<ui::Button>();
    b.addListener(menuCall(&UIManager::ButtonClickSound));
    return b;
}

ui::Button& operationButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const engine::Sprite& look,
                            void (UIManager::*operation)(), Vec2 anchor = centre) {
    ui::Button& b = button(parent, std::move(name), position, size, look, anchor);
    b.addListener(menuCall(operation));
    return b;
}

// A wide button with an icon before its caption.
ui::Button& captionButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const ArtLibrary& art,
                          std::string_view colour, std::string_view icon, std::string caption,
                          void (UIManager::*operation)() = nullptr, Vec2 anchor = centre) {
    const engine::Sprite look = art.sprite("ui/button/rect/" + std::string(colour) + "/normal");
    ui::Button& b = operation ? operationButton(parent, std::move(name), position, size, look, operation, anchor)
                              : button(parent, std::move(name), position, size, look, anchor);
    const float side = size.y * 0.56f;
    const float iconX = -size.x / 2 + side / 2 + size.y * 0.3f;
    if (!icon.empty())
        picture(b.object(), "Icon", {iconX, 4}, {side, side}, art.sprite("ui/icon/" + std::string(icon)));
    const float textLeft = icon.empty() ? -size.x / 2 + 20 : iconX + side / 2;
    auto& text = label(b.object(), "Label", {(textLeft + size.x / 2 - 20) / 2, 4},
                       {size.x / 2 - 20 - textLeft, size.y - 30}, std::move(caption), size.y * 0.34f);
    text.bold = true;
    return b;
}

// A round button showing one icon.
ui::Button& iconButton(SceneObject& parent, std::string name, Vec2 position, float side, const ArtLibrary& art,
                       std::string_view colour, std::string_view icon, void (UIManager::*operation)() = nullptr,
                       Vec2 anchor = centre) {
    const engine::Sprite look = art.sprite("ui/button/round/" + std::string(colour) + "/normal");
    const Vec2 size{side, side};
    ui::Button& b = operation ? operationButton(parent, std::move(name), position, size, look, operation, anchor)
                              : button(parent, std::move(name), position, size, look, anchor);
    picture(b.object(), "Icon", {0, side * 0.03f}, size * 0.6f, art.sprite("ui/icon/" + std::string(icon)));
    return b;
}

// A full-screen layer that dims what lies behind it and takes the presses meant for it.
SceneObject& shade(SceneObject& parent, std::string name, float alpha) {
    SceneObject& layer = stretched(parent, std::move(name));
    layer.add<ui::Image>().color = {0, 0.02f, 0.08f, alpha};
    return layer;
}

// A panel with its title in the header band, the art's band being 150 reference pixels high.
ui::Text& titled(SceneObject& dialog, std::string name, std::string title, float size = 64) {
    const Vec2 area = dialog.get<ui::UiRect>()->size;
    auto& t = label(dialog, std::move(name), {0, area.y / 2 - 82}, {area.x - 280, 120}, std::move(title), size);
    t.bold = true;
    return t;
}

SceneObject& dialog(SceneObject& layer, std::string name, Vec2 size, const engine::Sprite& look) {
    SceneObject& d = element(layer, std::move(name), {0, 0}, size);
    d.add<ui::Image>().sprite = look;
    return d;
}

// The close button at a dialog's top right corner. Every one is named "Close", the name the back key tries
// first; the key takes the first in scene order, so the innermost dialogs are made first.
ui::Button& closeButton(SceneObject& d, const ArtLibrary& art) {
    const Vec2 size = d.get<ui::UiRect>()->size;
    return button(d, "Close", {size.x / 2 - 66, size.y / 2 - 70}, {110, 110}, art.sprite("ui/close"));
}

// A picture behind a whole panel, covering screens of any shape at its own proportions. It takes the presses
// meant for what lies behind the panel.
ui::Image& background(SceneObject& panel, std::string name, const engine::Sprite& sprite) {
    auto& image = element(panel, std::move(name), {0, 0}, ui::Canvas::referenceSize).add<ui::Image>();
    image.sprite = sprite;
    image.object().add<game::CoverImage>();
    return image;
}

SceneObject& canvas(std::string name, int sortingOrder) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name));
    o.add<ui::Canvas>().sortingOrder = sortingOrder;
    o.add<ui::UiRect>().stretch = true;
    return o;
}

void hide(SceneObject& panel) { panel.setActive(false); }

// ---- services

// The persistent progress service, with the scene's layout and initial progress.
void addStageController(engine::Runtime& runtime, const SceneContent& content) {
    runtime.createObject("StageController").add<game::StageController>().useSceneData(content.data.layout,
                                                                                     content.data.progress);
}

// The ad service and its rewarded-video companion share one object, so a rejected copy takes both with it.
void addAdService(engine::Runtime& runtime, const SceneContent& content) {
    SceneObject& service = runtime.createObject("AdmobSetting");
    service.add<game::AdmobSetting>().configure(content.ads);
    service.add<game::RewardedVideoAds>().gameID = content.ads.videoGameId;
}

// ---- the world behind the carousel: space, the shown planet seen from its orbit, and the planets in a row

// The camera is the carousel's: the world is drawn, and its pictures made, only while the carousel is open,
// as every other panel covers it.
void addWorld(engine::Runtime& runtime, SceneObject& carousel, UIManager& menu) {
    SceneObject& camera = runtime.createObject("Main Camera", &carousel);
    camera.tag = "MainCamera";
    camera.add<engine::Camera>().background = spaceColour;

    SceneObject& vista = runtime.createObject("spr");
    auto& look = vista.add<engine::SpriteRenderer>();
    look.sortingOrder = -10;
    vista.add<game::CoverView>();
    menu.spr = look;
}

Ref<SceneObject> planetTemplate(engine::Runtime& runtime) {
    SceneObject& earth = runtime.createTemplate("Earth");
    earth.transform().localScale = {planetScale, planetScale, 1};
    earth.add<engine::SpriteRenderer>().sortingOrder = 1;
    return earth.ref();
}

// ---- hero selection

void addHeroSelection(SceneObject& layer, const ArtLibrary& art, UIManager& menu) {
    background(layer, "Background", art.sprite("ui/menu/background"));
    SceneObject& d = dialog(layer, "Dialog", {1400, 1000}, art.sprite("ui/panel/select"));
    titled(d, "Title", "Choose your hero");
    closeButton(d, art).addListener([] {
        const auto m = UIManager::Instance();
        if (!m) return;
        if (auto* panel = m->choosePlayerUI.get()) panel->setActive(false);
        // Opened by the battle's way back, it has nothing under it: the start screen is.
        const auto open = [](const Ref<SceneObject>& p) { return p && p->activeSelf(); };
        if (!open(m->startUI) && !open(m->stageUI) && !open(m->mapUI)) m->ShowStartUI();
    });

    constexpr Vec2 portrait{380, 570};
    constexpr Vec2 at{0, 28};
    auto& glow = picture(d, "Spotlight", at, {560, 560}, art.sprite("fx/charge"));
    glow.color = {1.0f, 0.55f, 0.85f, 0.3f};
    menu.underKi = picture(d, "underKi", at, portrait, {});
    auto& hero = picture(d, "playerAvatar", at, portrait, {});
    hero.preserveAspect = true;
    menu.playerAvatar = hero;
    menu.frontKi = picture(d, "frontKi", at, portrait, {});
    auto& name = label(d, "namePlayerTxt", {0, -298}, {900, 80}, "", 58);
    name.bold = true;
    menu.namePlayerTxt = name;
    operationButton(d, "ChangePlayerLeft", {-390, at.y}, {140, 180}, art.sprite("ui/arrow/left"),
                    &UIManager::ChangePlayerLeft);
    operationButton(d, "ChangePlayerRight", {390, at.y}, {140, 180}, art.sprite("ui/arrow/right"),
                    &UIManager::ChangePlayerRight);
    captionButton(d, "LoadSceenPlay", {0, -405}, {440, 140}, art, "orange", "play", "Fight!",
                  &UIManager::LoadSceenPlay);
    hide(layer);
    menu.choosePlayerUI = layer.ref();
}

// ---- stage popup and settings

void addStagePopup(SceneObject& layer, const ArtLibrary& art, UIManager& menu) {
    SceneObject& d = dialog(layer, "Dialog", {1100, 760}, art.sprite("ui/panel/stage"));
    menu.numMapTxt = titled(d, "numMapTxt", "");
    closeButton(d, art).addListener([panel = layer.ref()] {
        if (auto* p = panel.get()) p->setActive(false);
    });

    // The stage's battlefield, with its boss stepping in on a planet's last stage.
    SceneObject& frame = element(d, "Backdrop", {0, 40}, {594, 338});
    frame.add<ui::Image>().color = {0.02f, 0.02f, 0.06f, 1};
    menu.bgMapInfoImg = picture(frame, "bgMapInfoImg", {0, 0}, {580, 324}, {});
    auto& boss = picture(frame, "bossMapInfoImg", {290, -60}, {240, 240}, {});
    boss.preserveAspect = true;
    menu.bossMapInfoImg = boss;
    auto& bossCaption = label(boss.object(), "BossCaption", {0, -140}, {300, 50}, "Boss!", 40);
    bossCaption.bold = true;
    bossCaption.color = {1.0f, 0.45f, 0.4f, 1};

    SceneObject& starPlate = element(d, "Stars", {0, -188}, {300, 84});
    starPlate.add<ui::Image>().color = {1, 1, 1, 0.16f};
    for (int i = 0; i < popupStars; ++i) {
        auto& star = picture(starPlate, "Star" + std::to_string(i + 1), {(static_cast<float>(i) - 1) * 92, 0},
                             {74, 74}, art.sprite("ui/star/on"));
        menu.starsListInfo.push_back(star);
    }

    captionButton(d, "LoadPopUpChoose", {-230, -298}, {400, 120}, art, "blue", "", "Heroes",
                  &UIManager::LoadPopUpChoose);
    captionButton(d, "LoadSceenPlay", {230, -298}, {400, 120}, art, "orange", "play", "Fight!",
                  &UIManager::LoadSceenPlay);
    hide(layer);
    menu.popupMapInfo = layer.ref();
}

ui::Button& soundSwitch(SceneObject& d, std::string name, float y, std::string caption, const ArtLibrary& art,
                        game::SoundSwitch::Kind kind, void (UIManager::*operation)()) {
    label(d, name + "Caption", {-130, y}, {460, 80}, std::move(caption), 46).align = ui::Text::Align::Left;
    ui::Button& b = operationButton(d, std::move(name), {250, y}, {180, 90}, art.sprite("ui/switch/off"), operation);
    auto& look = b.object().add<game::SoundSwitch>();
    look.kind = kind;
    look.on = art.sprite("ui/switch/on");
    look.off = art.sprite("ui/switch/off");
    return b;
}

void addSettings(SceneObject& layer, const ArtLibrary& art, UIManager& menu) {
    SceneObject& d = dialog(layer, "Dialog", {900, 700}, art.sprite("ui/panel/settings"));
    titled(d, "Title", "Settings");
    // Closing keeps the volume the slider shows.
    ui::Button& close = button(d, "HideSettingUI", {450 - 66, 350 - 70}, {110, 110}, art.sprite("ui/close"));
    close.addListener(menuCall(&UIManager::SaveMusicValue));
    close.addListener(menuCall(&UIManager::HideSettingUI));

    label(d, "VolumeCaption", {0, 150}, {700, 60}, "Music volume", 40).color = captionColour;
    iconButton(d, "MuteMusic", {-330, 65}, 110, art, "blue", "nomusic", &UIManager::MuteMusic);
    SceneObject& track = element(d, "musicSld", {0, 65}, {470, 40});
    track.add<ui::Image>().sprite = art.sprite("ui/slider/track");
    menu.musicSld = track.add<ui::Slider>();
    iconButton(d, "UnMuteMusic", {330, 65}, 110, art, "blue", "music", &UIManager::UnMuteMusic);

    soundSwitch(d, "ToggleSound", -85, "Sound effects", art, game::SoundSwitch::Kind::Sound, &UIManager::ToggleSound);
    soundSwitch(d, "ToggleMusic", -215, "Music", art, game::SoundSwitch::Kind::Music, &UIManager::ToggleMusic);
    hide(layer);
    menu.settingUI = layer.ref();
}

// Told once, over whatever the menu opens with, when part of the saved game had to be set aside.
void addSavedGameNotice(SceneObject& layer, const ArtLibrary& art, UIManager& menu) {
    SceneObject& d = dialog(layer, "Dialog", {1200, 760}, art.sprite("ui/panel/settings"));
    titled(d, "Title", "Your saved game");
    closeButton(d, art).addListener([panel = layer.ref()] {
        if (auto* p = panel.get()) p->setActive(false);
    });
    menu.savedGameNoticeTxt = label(d, "Message", {0, -50}, {1000, 500}, "", 38);
    hide(layer);
    menu.savedGameNotice = layer.ref();
}

// ---- start screen and its tutorial

struct TutorialStep {
    const char* picture;
    const char* text;
};
constexpr std::array<TutorialStep, 4> tutorialSteps{{
    {"ui/move/up", "Tap the arrows to jump between the three lanes and the three columns."},
    {"ui/skill/0", "Fire your four skills at everything that comes from the right. Each costs mana."},
    {"ui/bean/red", "Beans bring back health and mana. Pick up the coins your foes drop."},
    {"ui/boss", "Shoot down the UFOs to clear a stage. On a planet's last stage its boss waits."},
}};

void addTutorial(SceneObject& screen, SceneObject& covered, const ArtLibrary& art) {
    SceneObject& d = dialog(screen, "tutorial", {1200, 800}, art.sprite("ui/panel/tutorial"));
    titled(d, "Title", "How to play");
    for (std::size_t i = 0; i < tutorialSteps.size(); ++i) {
        const float y = 160 - 115 * static_cast<float>(i);
        picture(d, "Picture" + std::to_string(i + 1), {-460, y}, {100, 100}, art.sprite(tutorialSteps[i].picture))
            .preserveAspect = true;
        auto& text = label(d, "Step" + std::to_string(i + 1), {60, y}, {900, 110}, tutorialSteps[i].text, 36);
        text.align = ui::Text::Align::Left;
        text.wrap = true;
    }
    auto& tutorial = d.add<game::tutorial>();
    tutorial.panelplay = covered.ref();
    captionButton(d, "tab1", {0, -305}, {400, 130}, art, "green", "", "Got it!")
        .addListener(ui::Button::call(Ref<game::tutorial>(tutorial), &game::tutorial::tab1));
    hide(d);
}

void addStartScreen(SceneObject& main, const ArtLibrary& art, UIManager& menu) {
    SceneObject& screen = stretched(main, "startUI");
    background(screen, "Background", art.sprite("ui/menu/background"));
    SceneObject& panel = stretched(screen, "menuPanel");
    picture(panel, "Logo", {0, 255}, {1200, 420}, art.sprite("ui/logo"));
    captionButton(panel, "PlayBtnClicked", {0, -110}, {520, 170}, art, "orange", "play", "Play",
                  &UIManager::PlayBtnClicked);
    captionButton(panel, "LoadShopSceen", {-250, -320}, {440, 140}, art, "green", "shop", "Shop",
                  &UIManager::LoadShopSceen);
    SceneObject& tutorialButton = captionButton(panel, "TutorialBtn", {250, -320}, {440, 140}, art, "blue", "",
                                                "How to play").object();
    iconButton(panel, "SettingBtn", {-110, -110}, 150, art, "blue", "settings", nullptr, topRight)
        .addListener([] {
            if (const auto m = UIManager::Instance())
                if (auto* settings = m->settingUI.get()) settings->setActive(true);
        });
    addTutorial(screen, panel, art);
    tutorialButton.get<ui::Button>()->addListener([screen = screen.ref()] {
        if (auto* s = screen.get())
            if (SceneObject* t = s->child("tutorial")) t->setActive(true);
    });
    hide(screen);
    menu.startUI = screen.ref();
}

// ---- carousel

void addCarousel(SceneObject& main, const ArtLibrary& art, UIManager& menu) {
    SceneObject& carousel = stretched(main, "stageUI");
    iconButton(carousel, "BackBtnClicked", {120, -110}, 150, art, "blue", "back", &UIManager::BackBtnClicked, topLeft);
    auto& title = label(carousel, "numUniversalTxt", {0, -95}, {900, 120}, "", 86, top);
    title.bold = true;
    menu.numUniversalTxt = title;

    // The bar: the slider keeps the value and has no size of its own; the filled picture shows it.
    SceneObject& bar = element(carousel, "percentComplete", {0, -200}, {0, 0}, top);
    auto& progress = bar.add<ui::Slider>();
    progress.interactable = false;
    picture(bar, "Frame", {0, 0}, {620, 64}, art.sprite("ui/bar/frame"));
    auto& fill = picture(bar, "Fill", {0, 0}, {600, 44}, art.sprite("ui/bar/progress"));
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.setFillAmount(0);
    progress.addListener([s = Ref<ui::Slider>(progress), f = Ref<ui::Image>(fill)](float) {
        if (s && f) f->setFillAmount(s->normalizedValue());
    });
    menu.percentComplete = progress;
    auto& percent = label(bar, "percentTxt", {0, 2}, {400, 56}, "", 36);
    percent.bold = true;
    menu.percentTxt = percent;

    menu.btnLeft = operationButton(carousel, "btnLeft", {130, 0}, {140, 180}, art.sprite("ui/arrow/left"),
                                   &UIManager::SlideRight, left)
                       .object()
                       .ref();
    menu.btnRight = operationButton(carousel, "btnRight", {-130, 0}, {140, 180}, art.sprite("ui/arrow/right"),
                                    &UIManager::SlideLeft, right)
                        .object()
                        .ref();
    // Behind the select button, which covers it whenever the shown planet is open.
    SceneObject& locked = element(carousel, "LockedHint", {0, 140}, {400, 110}, bottom);
    picture(locked, "Lock", {-120, 4}, {64, 75}, art.sprite("ui/lock"));
    label(locked, "Label", {50, 0}, {260, 90}, "Locked", 48).bold = true;
    menu.selectBtn = captionButton(carousel, "selectBtn", {0, 140}, {460, 150}, art, "green", "next", "Select",
                                   &UIManager::SelectBtn, bottom)
                         .object()
                         .ref();
    hide(carousel);
    menu.stageUI = carousel.ref();
}

// ---- stage list

// The entry templates: the path picture, and on its island the stage's button with its number, lock and boss.
std::array<Ref<SceneObject>, 4> stageEntryTemplates(engine::Runtime& runtime, const ArtLibrary& art) {
    std::array<Ref<SceneObject>, 4> templates;
    for (std::size_t k = 0; k < templates.size(); ++k) {
        SceneObject& entry = runtime.createTemplate("StageEntry");
        entry.transform().localPosition = {0, entryHeight[k], 0};
        entry.transform().localScale = {entryScale, entryScale, 1};
        entry.add<ui::UiRect>().size = entrySize;
        auto& path = entry.add<ui::Image>();
        path.sprite = art.sprite("ui/stagepath/" + std::to_string(k));
        path.raycastTarget = false;

        ui::Button& b = button(entry, "StageButton", {0, 28}, {170, 170}, {});
        auto& parts = b.object().add<game::StageButton>();
        auto& number = label(b.object(), "numStageTxt", {0, 6}, {140, 110}, "", 72);
        number.bold = true;
        number.object().setActive(false);
        parts.numStageTxt = number;
        parts.lockImg = picture(b.object(), "lockImg", {0, 6}, {74, 86}, {});
        auto& boss = picture(b.object(), "bossImg", {0, 6}, {110, 110}, art.sprite("ui/boss"));
        boss.object().setActive(false);
        parts.bossImg = boss;
        entry.add<game::GroupButton>().btn1 = b;
        templates[k] = entry.ref();
    }
    return templates;
}

SceneObject& addStageList(SceneObject& main, const ArtLibrary& art, UIManager& menu) {
    SceneObject& list = stretched(main, "mapUI");
    menu.backgroundMap = background(list, "backgroundMap", {});
    SceneObject& band = element(list, "Band", {0, -120}, {4000, 240}, top);
    band.add<ui::Image>().color = {0.02f, 0.02f, 0.08f, 0.55f};
    iconButton(list, "BackBtnMapClicked", {120, -110}, 150, art, "blue", "back", &UIManager::BackBtnMapClicked,
               topLeft);
    auto& title = label(list, "numPlanetTxt", {0, -95}, {900, 120}, "", 86, top);
    title.bold = true;
    menu.numPlanetTxt = title;
    label(list, "Hint", {0, -180}, {900, 60}, "Pick a stage", 40, top).color = captionColour;

    SceneObject& content = element(list, "contentStage", {0, -40}, {1820, 420});
    content.add<game::StagePath>().step = entryStep;
    hide(list);
    menu.mapUI = list.ref();
    return content;
}

// ---- the consent question

// Above every other canvas of the menu: the question comes before anything else can be tapped.
void addConsentPanel(engine::Runtime& runtime, const ArtLibrary& art) {
    SceneObject& canvasObject = canvas("GdprCanvas", 100);
    SceneObject& panel = shade(canvasObject, "gdprpanel", 0.6f);

    SceneObject& d = dialog(panel, "Dialog", {1100, 700}, art.sprite("ui/panel/consent"));
    label(d, "Title", {0, 275}, {1000, 110}, "Your ads, your choice", 64).bold = true;
    label(d, "Message", {0, 60}, {960, 300},
          "Lanestrike is free thanks to ads. May we show you ads picked for your interests? "
          "Either way you see the same number of ads.",
          40)
        .wrap = true;

    SceneObject& behaviour = runtime.createObject("Gdpr");
    auto& gdpr = behaviour.add<game::Gdpr>();
    gdpr.gdprpanel = panel.ref();
    const Ref<game::Gdpr> consent(gdpr);
    const auto answer = [&](std::string name, float x, std::string_view colour, std::string caption,
                            void (game::Gdpr::*choice)()) {
        SceneObject& o = element(d, std::move(name), {x, -220}, {420, 150});
        o.add<ui::Image>().sprite = art.sprite("ui/button/rect/" + std::string(colour) + "/normal");
        o.add<ui::Button>().addListener(ui::Button::call(consent, choice));
        label(o, "Label", {0, 0}, {400, 130}, std::move(caption), 40).bold = true;
    };
    answer("Personalizedads", -250, "green", "Personalised", &game::Gdpr::Personalizedads);
    answer("Nonpersonalizedads", 250, "blue", "Not personalised", &game::Gdpr::Nonpersonalizedads);
}

void addDataError(const std::string& error) {
    SceneObject& c = canvas("Canvas", 0);
    label(c, "DataError", {0, 0}, {1700, 600}, "Lanestrike cannot start: " + error, 40).wrap = true;
}

}  // namespace

MenuScene::MenuScene(SceneContent::LoadResult loaded)
    : content_(std::move(loaded.content)), error_(std::move(loaded.error)) {
    if (!content_) engine::logError(error_);
}

void MenuScene::operator()() const {
    engine::Runtime& runtime = engine::Runtime::current();
    if (!content_) {
        addDataError(error_);
        return;
    }
    const SceneContent& content = *content_;
    const ArtLibrary& art = content.art;
    game::StateServices::create(runtime, content.data, content.art, content.sounds);
    addStageController(runtime, content);
    addAdService(runtime, content);

    // The controllers first, so that the panels' behaviours find them; the stage manager's start-up reads the
    // stored documents before the panels' controller opens a panel from them.
    auto& stages = runtime.createObject("StageManager").add<game::StageManager>();
    auto& menu = runtime.createObject("UIManager").add<UIManager>();
    // Every panel is built hidden: the start-up opens the one the player is to see. The innermost dialogs come
    // first, as the back key closes the first "Close" in scene order.
    addHeroSelection(stretched(canvas("HeroCanvas", 20), "choosePlayerUI"), art, menu);
    SceneObject& popups = canvas("PopupCanvas", 10);
    addSavedGameNotice(shade(popups, "savedGameNotice", 0.65f), art, menu);
    addStagePopup(shade(popups, "popupMapInfo", 0.65f), art, menu);
    addSettings(shade(popups, "settingUI", 0.65f), art, menu);

    SceneObject& main = canvas("Canvas", 0);
    addStartScreen(main, art, menu);
    addCarousel(main, art, menu);
    addWorld(runtime, *menu.stageUI, menu);
    SceneObject& stageRow = addStageList(main, art, menu);

    stages.simpleBtn = {planetTemplate(runtime)};
    stages.stageBtn = stageEntryTemplates(runtime, art);
    stages.contentStage = stageRow.ref();
    stages.listLoadStage = content.data.layout;
    stages.popupStage = menu.popupMapInfo;
    stages.recPosX = planetSpacing;

    addConsentPanel(runtime, art);
}

}  // namespace content
