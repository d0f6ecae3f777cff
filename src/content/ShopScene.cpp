/*
 * Builds the hero shop: the main panel with its board and hero column, the stat and skill panels,
 * the popups and the template for board buttons. ShopKit supplies the shared pieces, and the panel
 * functions below use it to create objects and store references to them in a ShopManager that is
 * still a local variable. Buttons are wired to ShopManager methods rather than to that local. Once
 * the fields are filled, the manager is copied into the scene and ShopAids dims what cannot be
 * used. If the content did not load, a message takes the place of the whole shop.
 */
#include "content/ShopScene.h"

#include "ads/buttonshowvideo.h"
#include "content/Catalogues.h"
#include "content/ControllerCall.h"
#include "content/ShopAids.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiRect.h"
#include "shop/BoardGrid.h"
#include "shop/ShopManager.h"
#include "shop/ShopUI.h"
#include "state/CharButton.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace content {

namespace {

using engine::SceneObject;
using engine::Vec2;
using game::ShopManager;
namespace ui = engine::ui;

// Fixes the length of the lists stars() returns, and so of listStarStat and listStar in the shop.
constexpr int starSlots = 5;
constexpr engine::Color captionColour{0.78f, 0.86f, 1.0f, 1};
constexpr engine::Color shadeColour{0, 0.02f, 0.08f, 0.7f};

// Takes a method alone and no object, so buttons can be wired while the controller has not yet
// joined the scene.
constexpr auto shopCall = controllerCall<ShopManager>;

// The shop's pieces: the kit with the shop's click (every button clicks before it acts), and the art.
struct ShopKit : ui::UiKit {
    // A reference, so the kit must not outlive the content that owns the art.
    const ArtLibrary& art;
    explicit ShopKit(const ArtLibrary& a) : UiKit(shopCall(&ShopManager::ButtonClickSound)), art(a) {}

    // A wide button with its caption.
    SceneObject& captionButton(SceneObject& parent, const ui::Element& e, std::string_view colour, std::string caption,
                               float fontSize, void (ShopManager::*operation)()) const {
        SceneObject& o =
            button(parent, e, art.sprite("ui/button/rect/" + std::string(colour) + "/normal"), shopCall(operation))
                .object();
        // The label is inset by 20 at each side and 12 at top and bottom: a 380 by 120 button
        // leaves 340 by 96 for the text.
        label(o, {.name = "Label", .at = {0, 2}, .size = e.size - Vec2{40, 24}}, std::move(caption), fontSize);
        return o;
    }

    // A button showing a coin and a price label; returns the label.
    ui::Text& priceButton(SceneObject& parent, const ui::Element& e, void (ShopManager::*operation)()) const {
        SceneObject& o = button(parent, e, art.sprite("ui/button/rect/green/normal"), shopCall(operation)).object();
        // The layout scales with the button's height. At 200 by 104 the coin is about 48 wide and
        // centred at -58, which leaves 18 free at the left edge; the label is centred at 32, about
        // 108 wide, with a font size of about 31.
        const float coin = e.size.y * 0.46f;
        picture(o, {.name = "Coin", .at = {-e.size.x / 2 + coin / 2 + 18, 2}, .size = {coin, coin}},
                art.sprite("ui/coin"));
        return label(o, {.name = "Price", .at = {coin / 2 + 8, 2}, .size = {e.size.x - coin - 44, e.size.y - 24}}, "",
                     e.size.y * 0.3f);
    }

    // A dialog on its own layer, with its title and the close button that hides the layer.
    SceneObject& panel(SceneObject& canvas, std::string name, const std::string& look, std::string title,
                       bool closes = true, float titleSize = 64) const {
        // The layer carries the name the caller gives, while the dialog inside it is named
        // "Dialog" in each panel. ShopAids looks for that child name, so renaming it would lose
        // the skill panel's coin balance.
        SceneObject& layer = shade(canvas, std::move(name), shadeColour);
        SceneObject& d = dialog(layer, "Dialog", art.sprite(look));
        UiKit::title(d, "Title", std::move(title), titleSize);
        if (closes) closeButton(d, art.sprite("ui/close"), hides(layer));
        // The layer is hidden before the caller fills the dialog, so a panel starts out of view.
        layer.setActive(false);
        // Callers get the dialog, to place their parts in it. The object to show or hide is its
        // parent, which is why the panel functions store d.transform().parent() in the shop.
        return d;
    }

    // A hero's picture, kept in proportion.
    ui::Image& portrait(SceneObject& parent, const ui::Element& e) const {
        // Starts without a sprite; the shop's code sets the hero's picture later through the
        // stored reference.
        ui::Image& image = picture(parent, e, {});
        image.preserveAspect = true;
        return image;
    }

    // The selected hero at the left of an upgrade panel: its name, its stars below, its portrait.
    void heroColumn(SceneObject& d, std::string nameName, std::string portraitName, Vec2 nameAt, float nameSize,
                    float portraitY, Vec2 portraitSize, engine::Ref<ui::Text>& name,
                    std::vector<engine::Ref<SceneObject>>& lit, engine::Ref<ui::Image>& hero) const {
        // The name, stars and portrait share one x, taken from nameAt, and the stars sit 65 below
        // the name. The three output references are bound to fields of the caller's shop, so
        // assigning them here fills the controller.
        name = label(d, {.name = std::move(nameName), .at = nameAt, .size = {440, 70}}, "", nameSize);
        lit = stars(d, nameAt - Vec2{0, 65});
        hero = portrait(d, {.name = std::move(portraitName), .at = {nameAt.x, portraitY}, .size = portraitSize});
    }

    // A row of star slots: dim stars behind, lit stars in front; the lit ones are what ShowStar shows.
    std::vector<engine::Ref<SceneObject>> stars(SceneObject& parent, Vec2 centre) const {
        constexpr float side = 60, step = 66;
        // Centres the row on the given point: with five slots the offsets are -132, -66, 0, 66 and
        // 132. A step of 66 for stars 60 wide leaves a gap of 6.
        const auto slot = [&](int i) {
            return Vec2{centre.x + (static_cast<float>(i) - (starSlots - 1) / 2.0f) * step, centre.y};
        };
        // The dim stars are created in a loop of their own, ahead of the lit ones, and are not
        // returned because nothing needs to switch them.
        for (int i = 0; i < starSlots; ++i)
            picture(parent, {.name = "StarSlot" + std::to_string(i + 1), .at = slot(i), .size = {side, side}},
                    art.sprite("ui/star/off"));
        // Kept in slot order, so index 0 is the leftmost star, "Star1".
        std::vector<engine::Ref<SceneObject>> lit;
        for (int i = 0; i < starSlots; ++i)
            lit.push_back(picture(parent, {.name = "Star" + std::to_string(i + 1), .at = slot(i), .size = {side, side}},
                                  art.sprite("ui/star/on")).object().ref());
        return lit;
    }
};


constexpr Vec2 boardCell{246, 380};
constexpr Vec2 boardSpacing{15, 20};

// A balance: its icon, and the number after it.
ui::Text& balance(const ShopKit& kit, SceneObject& panel, std::string name, float x, float y, const char* icon) {
    // The path is wrapped in a string because comparing two character pointers with == would
    // compare addresses, not text. Any path other than the coin's gets the diamond's name.
    kit.picture(panel,
                {.name = std::string(icon) == "ui/coin" ? "CoinIcon" : "DiamondIcon", .at = {x, y}, .size = {72, 72}},
                kit.art.sprite(icon));
    // The number begins 46 right of the icon's centre, 10 past its edge; 155 is half the label's
    // width. For the coins at x = -390 it runs from -344 to -34, and the diamond icon at x = 10
    // starts at -26, so a wider label would run into it.
    auto& number = kit.label(panel, {.name = std::move(name), .at = {x + 46 + 155, y}, .size = {310, 72}}, "0", 40);
    number.align = ui::Text::Align::Left;
    return number;
}

// The shop's main panel: the header with the way back, the balances, the trade and the video; the hero board;
// and the column of the selected hero.
void mainPanel(const ShopKit& kit, SceneObject& canvas, ShopManager& shop) {
    const ArtLibrary& art = kit.art;
    SceneObject& root = kit.stretched(canvas, "shopUI");
    root.add<game::ShopUI>();
    // The shop keeps the root rather than the panel inside it, so hiding shopUI hides the whole
    // main panel.
    shop.shopUI = root.ref();
    SceneObject& panel = kit.dialog(root, "Panel", art.sprite("ui/panel/shop"));

    constexpr float header = 425;
    kit.button(panel, {.name = "LoadSceenMenu", .at = {-815, header}}, art.sprite("ui/icon/back"),
               shopCall(&ShopManager::LoadSceenMenu));
    kit.label(panel, {.name = "Title", .at = {-600, header}, .size = {330, 100}}, "Hero Shop", 52);
    // ShopAids reaches the trade button through this label's parent, so the label must stay in the
    // same panel as that button.
    shop.coinTxt = balance(kit, panel, "coinTxt", -390, header, "ui/coin");
    shop.diamondTxt = balance(kit, panel, "diamondTxt", 10, header, "ui/diamond");

    SceneObject& trade = kit.button(panel, {.name = "CheckCoinForTrade", .at = {515, header}, .size = {300, 110}},
                                    art.sprite("ui/button/rect/blue/normal"), shopCall(&ShopManager::CheckCoinForTrade))
                             .object();
    kit.picture(trade, {.name = "Diamond", .at = {-112, 2}, .size = {44, 44}}, art.sprite("ui/diamond"));
    // The caption is fixed text, as is the video's "+100" below; neither follows a change to the
    // amounts the shop really uses.
    kit.label(trade, {.name = "Label", .at = {0, 2}, .size = {176, 70}}, "20 \u2192 200", 28);
    kit.picture(trade, {.name = "Coin", .at = {112, 2}, .size = {44, 44}}, art.sprite("ui/coin"));

    SceneObject& video =
        kit.button(panel, {.name = "WatchVideoReward", .at = {780, header}, .size = {200, 110}},
                   art.sprite("ui/button/rect/orange/normal"), shopCall(&ShopManager::WatchVideoReward))
            .object();
    video.add<game::buttonshowvideo>();
    kit.picture(video, {.name = "Icon", .at = {-50, 2}, .size = {70, 70}}, art.sprite("ui/icon/video"));
    kit.label(video, {.name = "Label", .at = {36, 2}, .size = {100, 70}}, "+100", 32);

    // Sized to hold two rows of five cells with their gaps: 5 * 246 + 4 * 15 = 1290 wide and 2 *
    // 380 + 20 = 780 high. The column count here and the one set on the grid must change together.
    SceneObject& content =
        kit.element(panel, {.name = "Board",
                            .at = {-235, -75},
                            .size = {5 * boardCell.x + 4 * boardSpacing.x, 2 * boardCell.y + boardSpacing.y}});
    auto& grid = content.add<game::BoardGrid>();
    grid.columns = 5;
    grid.cellSize = boardCell;
    grid.spacing = boardSpacing;
    // The shop holds a list of boards; this scene gives it one.
    shop.contentPnl = {content.ref()};

    // The selected hero. A soft light behind the portrait; the hint lies where the selected hero's buttons
    // will cover it.
    constexpr float column = 655;
    // Created before the portrait so that it lies behind it, tinted pale blue and mostly
    // transparent.
    kit.picture(panel, {.name = "Spotlight", .at = {column, 90}, .size = {460, 460}}, art.sprite("fx/charge")).color = {
        0.45f, 0.9f, 1.0f, 0.35f};
    kit.message(panel, {.name = "PickHint", .at = {column, -400}, .size = {360, 110}}, "Tap a hero on the board", 38)
        .color = captionColour;
    shop.avatarChoosen = kit.portrait(panel, {.name = "avatarChoosen", .at = {column, 70}, .size = {320, 480}});

    SceneObject& stat = kit.captionButton(panel, {.name = "statBtn", .at = {column, -245}, .size = {380, 120}},
                                          "orange", "Stats", 48, &ShopManager::ShowStatUpgrade);
    SceneObject& skill = kit.captionButton(panel, {.name = "skillBtn", .at = {column, -410}, .size = {380, 120}},
                                           "blue", "Skills", 48, &ShopManager::ShowSkillUpgrade);
    // Both start hidden, as no hero is selected when the scene is built, and the hint shows in
    // their place.
    stat.setActive(false);
    skill.setActive(false);
    shop.statBtn = stat.ref();
    shop.skillBtn = skill.ref();

    // The price badge sits on the unlock button, so it is never in view without the button.
    SceneObject& unlock = kit.captionButton(panel, {.name = "unlockBtn", .at = {column, -400}, .size = {380, 130}},
                                            "green", "Unlock", 52, &ShopManager::UnlockBtnClicked);
    // As a child of the button the badge is placed from the button's centre: 135 above -400 is
    // -265 in the panel, which is within the stats button's area. Showing unlock and stats at once
    // would make them overlap.
    SceneObject& badge = kit.picture(unlock, {.name = "priceImg", .at = {0, 135}}, art.sprite("ui/price")).object();
    shop.priceTxt = kit.label(badge, {.name = "priceTxt", .at = {30, 0}, .size = {236, 76}}, "", 30);
    unlock.setActive(false);
    shop.unlockBtn = unlock.ref();
    shop.priceImg = badge.ref();
}

// The board button every hero's button is a copy of.
void boardButtonTemplate(const ShopKit& kit, ShopManager& shop) {
    // A template rather than an object of the scene, so it belongs to no canvas and is not itself
    // part of the board.
    SceneObject& simple = engine::Runtime::current().createTemplate("CharButton");
    simple.add<ui::UiRect>().size = boardCell;
    simple.add<ui::Image>().sprite = kit.art.sprite("ui/panel/board");
    // The components are added by hand here instead of through the kit's button(), so the click
    // sound has to be attached explicitly.
    simple.add<ui::Button>().addListener(shopCall(&ShopManager::ButtonClickSound));
    auto& holder = simple.add<game::CharButton>();
    // The references in CharButton point at the template's own children: the name at the top, then
    // the avatar with the lock over it, and the info text at the bottom. The lock is created after
    // the avatar so that it is drawn in front.
    holder.nameTxt =
        kit.label(simple, {.name = "Name", .at = {0, boardCell.y / 2 - 36}, .size = {boardCell.x - 16, 60}}, "", 23);
    holder.avatar = kit.picture(simple, {.name = "Avatar", .at = {0, 28}, .size = {196, 196}}, {});
    holder.lock_Img = kit.picture(simple, {.name = "Lock", .at = {0, 28}, .size = {80, 94}}, kit.art.sprite("ui/lock"));
    holder.infoTxt = kit.message(simple, {.name = "Info", .at = {0, -118}, .size = {boardCell.x - 24, 116}}, "", 20);
    // The shop takes a list of templates too, here with a single entry.
    shop.simpleBtn = {simple.ref()};
}


// One stat row: its name, the bar with its fill, and the upgrade button with its price.
void statRow(const ShopKit& kit, SceneObject& d, std::string_view stat, float y, const std::string& barLook,
             const std::string& buttonName, void (ShopManager::*operation)(), engine::Ref<ui::Image>& fill,
             engine::Ref<ui::Text>& price) {
    // The stat's name serves as the caption's text and as the prefix of the object names, so
    // changing the wording on screen also renames the objects.
    const std::string name(stat);
    kit.label(d, {.name = name + "Caption", .at = {110, y + 70}, .size = {520, 60}}, name, 40).align =
        ui::Text::Align::Left;
    SceneObject& frame =
        kit.picture(d, {.name = name + "Bar", .at = {110, y}, .size = {520, 56}}, kit.art.sprite("ui/bar/frame"))
            .object();
    // Any stat other than "Health" gets the mana bar's name. The fill is 496 by 36 inside a frame
    // of 520 by 56, which leaves a border of 12 at the sides and 10 above and below.
    auto& bar = kit.picture(frame, {.name = name == "Health" ? "healImg" : "manaImg", .size = {496, 36}},
                            kit.art.sprite(barLook));
    // With a horizontal fill the shop shows a stat by changing the image's fill amount, while its
    // size and place stay the same.
    bar.type = ui::Image::Type::Filled;
    bar.fillMethod = ui::Image::FillMethod::Horizontal;
    fill = bar;
    // The same name is given to the button as to the method it calls; the returned label, not the
    // button, goes into the shop so that it can write the price.
    price = kit.priceButton(d, {.name = buttonName, .at = {470, y}, .size = {200, 104}}, operation);
}

void statPanel(const ShopKit& kit, SceneObject& canvas, ShopManager& shop) {
    SceneObject& d = kit.panel(canvas, "statUpgradePnl", "ui/panel/stat", "Health and Mana");
    kit.heroColumn(d, "nameStatTxt", "avatarStat", {-365, 205}, 48, -125, {290, 435}, shop.nameStatTxt,
                   shop.listStarStat, shop.avatarStat);
    statRow(kit, d, "Health", 130, "ui/bar/health", "UpgradeHealthBtnCicked", &ShopManager::UpgradeHealthBtnCicked,
            shop.healImg, shop.coinHealTxt);
    statRow(kit, d, "Mana", -110, "ui/bar/mana", "UpgradeManaBtnCicked", &ShopManager::UpgradeManaBtnCicked,
            shop.manaImg, shop.coinManaTxt);
    kit.message(d, {.name = "FormHint", .at = {170, -300}, .size = {760, 100}},
                "Raise both close to their limits and your hero takes a new form", 30).color = captionColour;
    // Stores the shaded layer, so showing or hiding it takes the shade and the dialog together.
    shop.statUpgradePnl = d.transform().parent()->ref();
}

void skillPanel(const ShopKit& kit, SceneObject& canvas, ShopManager& shop) {
    SceneObject& d = kit.panel(canvas, "upgradePnl", "ui/panel/upgrade", "Upgrade Skills");
    kit.heroColumn(d, "namePlayer", "avatarUpgrade", {-420, 255}, 50, -95, {260, 390}, shop.namePlayer, shop.listStar,
                   shop.avatarUpgrade);
    // ShopAids finds these two arrows by name to dim them, so their names must match the ones
    // listed there.
    kit.button(d, {.name = "BackPlayer", .at = {-610, -95}, .size = {100, 128}}, kit.art.sprite("ui/arrow/left"),
               shopCall(&ShopManager::BackPlayer));
    kit.button(d, {.name = "NextPlayer", .at = {-230, -95}, .size = {100, 128}}, kit.art.sprite("ui/arrow/right"),
               shopCall(&ShopManager::NextPlayer));

    // The order is the link between row and skill: upgrades[k] belongs to row k and to
    // listSkill[k]. A new row needs an entry here and a new loop bound.
    constexpr std::array<void (ShopManager::*)(), 4> upgrades{&ShopManager::UpgradeSkill1, &ShopManager::UpgradeSkill2,
                                                             &ShopManager::UpgradeSkill3, &ShopManager::UpgradeSkill4};
    for (int k = 0; k < 4; ++k) {
        const std::string number = std::to_string(k + 1);
        // Rows step down by 165, giving centres at 215, 50, -115 and -280; at a height of 150 that
        // leaves 15 between them. The fourth row is named "lastSkillPnl" instead of "SkillRow4",
        // yet its button is still "UpgradeSkill4".
        SceneObject& row = kit.picture(d,
                                       {.name = k == 3 ? "lastSkillPnl" : "SkillRow" + number,
                                        .at = {250, 215 - 165 * static_cast<float>(k)},
                                        .size = {800, 150}},
                                       {})
                               .object();
        // With no sprite, the image is a plain white band at 7 percent opacity that sets the row
        // off from the panel.
        row.get<ui::Image>()->color = {1, 1, 1, 0.07f};
        game::SkillObject s;
        s.skilImg = kit.picture(row, {.name = "skilImg", .at = {-320, 0}, .size = {124, 124}}, {});
        s.nameTxt = kit.label(row, {.name = "nameTxt", .at = {-50, 34}, .size = {420, 56}}, "", 36);
        s.nameTxt->align = ui::Text::Align::Left;
        const auto small = [&](std::string name, float x, float width, std::string text, float size) -> ui::Text& {
            auto& t =
                kit.label(row, {.name = std::move(name), .at = {x, -30}, .size = {width, 44}}, std::move(text), size);
            t.align = ui::Text::Align::Left;
            t.bold = false;
            return t;
        };
        small("DamageCaption", -185, 150, "Damage", 28).color = captionColour;
        s.damageTxt = small("damageTxt", -50, 110, "", 30);
        small("LevelCaption", 40, 100, "Level", 28).color = captionColour;
        s.percentLevel = small("percentLevel", 140, 100, "", 30);
        s.coinUpgrade =
            kit.priceButton(row, {.name = "UpgradeSkill" + number, .at = {290, 0}, .size = {200, 104}}, upgrades[k]);
        shop.listSkill.push_back(s);
        // The fourth row is also kept apart from the list, so the shop can show or hide that row
        // by itself.
        if (k == 3) shop.lastSkillPnl = row.ref();
    }
    shop.upgradePnl = d.transform().parent()->ref();
}

// A closable notice with a title and a message, hidden until the shop shows it.
engine::Ref<SceneObject> noticePanel(const ShopKit& kit, SceneObject& canvas, std::string name, std::string title,
                                     std::string message) {
    SceneObject& d = kit.panel(canvas, std::move(name), "ui/panel/alert", std::move(title), true, 44);
    kit.message(d, {.name = "Message", .at = {0, -45}, .size = {680, 220}}, std::move(message), 38);
    // The close button and the shop act on the same object, the layer, so a notice the player
    // closed can be shown again.
    return d.transform().parent()->ref();
}

void unlockPanel(const ShopKit& kit, SceneObject& canvas, ShopManager& shop) {
    // Made without a close button, so the player has no button to dismiss it; the shop has to hide
    // it.
    SceneObject& d = kit.panel(canvas, "gotPnl", "ui/panel/unlock", "Unlocked!", false);
    kit.picture(d, {.name = "Star", .at = {0, -75}, .size = {240, 240}}, kit.art.sprite("ui/star/on"));
    kit.label(d, {.name = "Message", .at = {0, -270}, .size = {800, 90}}, "A new hero joins your team", 40);
    shop.gotPnl = d.transform().parent()->ref();
}

// Needs neither art nor controller, which is why it uses a bare UiKit: with no content there are
// no sprites and no shop to call.
void dataError(const std::string& error) {
    const ui::UiKit kit;
    kit.message(kit.canvas("Canvas", 0), {.name = "DataError", .size = {1300, 600}},
                "Lanestrike cannot open the shop: " + error, 40);
}

}  // namespace

// The result is taken by value and moved apart. A null content_ is what marks failure; error_ then
// holds the reason.
ShopScene::ShopScene(SceneContent::LoadResult loaded)
    : content_(std::move(loaded.content)), error_(std::move(loaded.error)) {}

// May run each time the scene is loaded: the method is const and builds a fresh ShopManager, so
// nothing from an earlier visit is carried over in the builder.
void ShopScene::operator()() const {
    engine::Runtime& runtime = engine::Runtime::current();
    if (!content_) {
        dataError(error_);
        return;
    }
    const SceneContent& content = *content_;
    const ArtLibrary& art = content.art;
    Catalogues::create(runtime, content.data, content.art, content.sounds);

    // The controller's fields are assigned as the panels are built; the controller joins the scene when the
    // scene is whole, so the main panel's ShopUI sees no controller as the scene first activates it and the
    // shop's own start-up is what builds the board the first time.
    ShopManager shop;
    shop.timeShowGotPnl = 2;

    // The alert and the unlock panel come first, on a canvas above the shop: the back key closes the
    // innermost popup first, and it takes the first "Close" in scene order.
    const ShopKit kit(art);
    // Sort order 10 puts the popups above the main canvas at 0, although they are created first.
    SceneObject& popups = kit.canvas("PopupCanvas", 10);
    shop.alertPnl = noticePanel(kit, popups, "alertPnl", "Not enough coins",
                                "Win battles, trade diamonds or watch a video to earn more coins.");
    unlockPanel(kit, popups, shop);
    // A purchase the saved game could not take (a full or failing disk) is not made; this says so.
    shop.saveFailedPnl = noticePanel(kit, popups, "saveFailedPnl", "Not saved",
                                     "The game could not save, so nothing was bought. Your coins are as they were.");

    SceneObject& main = kit.canvas("Canvas", 0);
    // The shade serves as the backdrop here: white replaces the dark tint used behind dialogs, so
    // the picture is not darkened.
    kit.shade(main, "Background", engine::Color::white()).get<ui::Image>()->sprite = art.sprite("ui/menu/background");
    mainPanel(kit, main, shop);
    statPanel(kit, main, shop);
    // The stat and skill panels come after the main panel on the same canvas, so they cover it
    // when shown.
    skillPanel(kit, main, shop);
    boardButtonTemplate(kit, shop);
    // The local is copied into the scene at this point, and later changes to it would not reach
    // the shop on screen. ShopAids gets the copy, because its predicates keep a reference that
    // must stay valid after this function returns. It also comes last because it looks for objects
    // by the names the panels gave them.
    ShopAids::add(art, runtime.createObject("ShopManager").add<ShopManager>(shop));
}

}  // namespace content
